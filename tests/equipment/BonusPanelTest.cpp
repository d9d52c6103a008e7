/*
 * Checks the texts of the attribute bonus panel against pieces put straight into the equipment
 * bar. A test fills bar(), and labels() then opens the panel anew, so each expectation sees the
 * bar as it is at that moment.
 */
#include "equipment/EquipmentTest.h"

namespace yunjie::test {

class BonusPanel : public EquipmentTest {
protected:
    /// These labels, as a fresh opening of the panel shows them.
    std::string labels(std::initializer_list<const char*> names) {
        open("EquiAttributeBonusPanel");
        std::string all;
        for (const char* name : names) all += text(fmt::format("EquiAttributeBonusPanel.{}Text", name)) + " ";
        return all;
    }

    std::string rates() { return labels({"dodgeRate", "injuryFreeRate", "hitRate", "brokingRate"}); }
};

TEST_F(BonusPanel, GemsAddUpByKindAndEntryButTower1MainValuesAreLeftOut) {
    for (int kind = 0; kind < 4; ++kind) bar().emplace_back(gem(kind)).equiFixedAttribute = 1.5f + toFloat(kind);
    bar()[0].equipExtraEntries = {{20, 0.1f}, {20, 0.2f}, {21, 12.5f}, {22, 3}, {23, 0.012f}};
    EquiData sinful = gem(0, 1);
    sinful.equiFixedAttribute = 99;
    // Two such pieces show 3000000 and not 3000001, so the half is lost from each piece before the
    // sum is made.
    sinful.equip4Attribute = {{10, 1'500'000.5f}, {11, 2}, {12, 3}, {13, 4}};
    bar().insert(bar().end(), {sinful, sinful, fixed(301)});

    EXPECT_EQ(labels({"AD", "Def", "AP", "maxHP"}), "攻击加成1.5% 防御加成2.5% 法力加成3.5% 生命加成4.5% ");
    EXPECT_EQ(labels({"criticalRate", "criticalDamage", "attackInterval"}), "暴击率+0.3% 暴伤+12.5% 间隔-0.012/s ");
    EXPECT_EQ(labels({"equiSTR", "equiAGI", "equiINT", "equiCON"}), "力量+3000000 敏捷+4 智力+6 体质+8 ");
    EXPECT_EQ(rates(), "闪避率+3% 免伤率+0% 命中率+0% 破免率+0% ");
}

TEST_F(BonusPanel, ASetPaysForDifferentSlotsOnly) {
    // Each piece gives 12.5 by itself.
    for (const int slot : {0, 1, 2, 3, 3}) bar().push_back(endless(1, slot));
    EXPECT_EQ(rates(), "闪避率+0% 免伤率+62.5% 命中率+0% 破免率+0% ");
    // The fifth different slot brings in the set's 50: 5 x 12.5 + 50 = 112.5.
    bar().back().equiClass = 4;
    EXPECT_EQ(labels({"injuryFreeRate"}), "免伤率+112.5% ");
    // Seven slots pay 200 in place of the 50, not on top of it: 7 x 12.5 + 200 = 287.5.
    bar().insert(bar().end(), {endless(1, 5), endless(1, 6)});
    EXPECT_EQ(labels({"injuryFreeRate"}), "免伤率+287.5% ");
}

TEST_F(BonusPanel, FixedPiecesRaiseAllFourRatesAndFillNoSlotOfASet) {
    bar() = {endless(0, 0), endless(0, 1), endless(0, 2), endless(0, 3), fixed(10001, 1), fixed(101, 10), fixed(401)};
    // Dodge is 50 ahead, the 4 x 12.5 of the endless pieces. A fixed piece counted as a fifth slot
    // would add another 50.
    EXPECT_EQ(rates(), "闪避率+1461% 免伤率+1411% 命中率+1411% 破免率+1411% ");
    bar() = {fixed(10002, 1)};
    // The boost of 1 is added to this value, which gives 31.
    bar()[0].equiFixedAttribute = 30;
    EXPECT_EQ(labels({"hitRate"}), "命中率+31% ");
}

}  // namespace yunjie::test
