/*
 * Plays the bag and the equipment bar through their row buttons and compares the lists, the labels
 * and the saved record. A test fills `bag()` and `bar()` itself, then calls an action with a row
 * number, which counts in the list the button belongs to. `saves` runs an action and tells whether
 * it wrote a save, so a false result is checked too. Rows on screen are built when the window
 * opens and may lag behind the lists.
 */
#include "equipment/EquipmentTest.h"

namespace yunjie::test {

using Bag = EquipmentTest;

TEST_F(Bag, RowsShowTheBoostOnlyWhereItCountsAndPiece401OnlyWhenWorn) {
    EquiData boostedGem = gem(0);
    boostedGem.equiName = "红宝石";
    boostedGem.equiBoost = 3;
    bar() = bag() = {fixed(101, 3), fixed(201, 3), fixed(301, 3), fixed(401, 3), fixed(10001, 3), locked(boostedGem)};
    // Adds 20 places to the bag's 100, hence the 120 in the capacity below.
    player().helpShopBage = 20;
    open("Equi");

    // In the order of the list above: 101, 201, 301, 401, 10001 and the gem. Neither list shows
    // the boost of 301 or of the gem, though both have one of 3.
    const bool inBag[] = {true, true, false, false, true, false}, onBar[] = {true, true, false, true, true, false};
    for (std::size_t row = 0; row < bag().size(); ++row) {
        const std::string name = bag()[row].equiName.str();
        EXPECT_EQ(equi().bagRows.at(row).text.text, inBag[row] ? name + "+3" : name);
        EXPECT_EQ(equi().barRows.at(row).text.text, onBar[row] ? name + "+3" : name);
        EXPECT_EQ(equi().barRows[row].boostButton.shown, onBar[row]) << name;
        EXPECT_EQ(equi().bagRows[row].lockMarker.shown, bag()[row].equiLock);
    }
    EXPECT_EQ(text("Equi.backpackCapacity"), "容量:6/120");
}

TEST_F(Bag, AFullBarRefusesButAFullBagDoesNot) {
    // One more place than the usual 7, so the first piece put on fills the bar to 8 of 8 and the
    // next is refused.
    player().equiBarADDCnt = 1;
    base().equiBageCap = 1;
    bar().assign(7, gem(0));
    bag() = {gem(1), gem(2)};
    EXPECT_FALSE(saves("EquiTemplateButton.equiOn", 1));
    EXPECT_EQ(bar().back(), gem(2));
    EXPECT_EQ(text("EquiAttributeBonusPanel.equiNumbText"), "装备栏:8/8");

    call("EquiTemplateButton.equiOn", 0);
    EXPECT_EQ(logged.back(), "已达最大装备上限");
    // The piece goes back although the bag's single place is already taken, which makes 2 of 1.
    EXPECT_FALSE(saves("EquiBarEquiTemplateButton.equiOff", 0));
    EXPECT_THAT(bag(), ElementsAre(gem(1), gem(0)));
    EXPECT_EQ(text("Equi.backpackCapacity"), "容量:2/1");
    EXPECT_EQ(text("EquiAttributeBonusPanel.equiNumbText"), "装备栏:7/8");
}

TEST_F(Bag, OnlyTheBarsLockSavesAndAPieceWithoutARowYetCanBeLocked) {
    bar() = bag() = {gem(0)};
    equi().openEqui();
    // Added after the rows were built, so this piece has no row and `equiLock` must not reach for
    // one.
    bag().push_back(gem(1));
    EXPECT_FALSE(saves("EquiTemplateButton.equiLock", 0));
    call("EquiTemplateButton.equiLock", 1);
    call("EquiBarEquiTemplateButton.equiBurLock", 0);
    // The bar's lock writes the whole record, so the two bag locks set before it reach the file
    // with it.
    EXPECT_THAT(saved().playerEquies, ElementsAre(locked(gem(0)), locked(gem(1))));
    EXPECT_THAT(saved().playerEquipmentBar, ElementsAre(locked(gem(0))));
    EXPECT_TRUE(equi().bagRows[0].lockMarker.shown && equi().barRows[0].lockMarker.shown);
    EXPECT_EQ(equi().bagRows.size(), 1u);

    call("EquiTemplateButton.equiLock", 0);
    EXPECT_FALSE(bag()[0].equiLock || equi().bagRows[0].lockMarker.shown);
}

TEST_F(Bag, ARowOutsideItsListDoesNothing) {
    bar() = bag() = {fixed(101)};
    player().FateStone1 = 1;
    const Data::PlayerSaveData before = player();
    logged.clear();
    for (const std::string& action : engine().scene()->actionNames()) {
        if (action.find("TemplateButton.") == action.npos) continue;
        // With one piece in each list, -1 lies just before it and 1 just past it.
        for (const int row : {-1, 1}) call(action, row);
    }
    EXPECT_EQ(player(), before);
    EXPECT_FALSE(shown("Equi.equipmentDetailedAttributeDisplay"));
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(Bag, ABoostSpendsTheLargestStoneThatFitsUnderTheCap) {
    using State = std::array<int, 3>;  // boost, level-1 stones, level-2 stones
    // A level-1 stone adds 1 and a level-2 stone 10. For 101 the cap is 900: from 890 the larger
    // one fits, from 899 only the smaller does, and at 891 with only a larger one nothing happens.
    // 201 and 401 may go beyond 900.
    const std::tuple<int, State, State> cases[] = {
        {101, {0, 1, 0}, {1, 0, 0}},     {101, {890, 1, 1}, {900, 1, 0}},   {10001, {891, 1, 1}, {892, 0, 1}},
        {101, {891, 0, 1}, {891, 0, 1}}, {10002, {900, 1, 1}, {900, 1, 1}}, {101, {899, 1, 1}, {900, 0, 1}},
        {201, {900, 1, 1}, {910, 1, 0}}, {401, {900, 1, 0}, {901, 0, 0}},
    };
    for (const auto& [code, before, after] : cases) {
        bar() = {gem(0), fixed(code, before[0])};
        player().FateStone1 = before[1];
        player().FateStone2 = before[2];
        call("EquiBarEquiTemplateButton.equiBoost", 1);
        const auto file = saved();
        EXPECT_EQ((State{file.playerEquipmentBar.at(1).equiBoost, file.FateStone1, file.FateStone2}), after) << code;
    }
    EXPECT_EQ(equi().barRows.at(1).text.text, "<color=red>肝肝肝！</color>+901");
    EXPECT_EQ(text("EquiAttributeBonusPanel.hitRateText"), "命中率+1901%");
    // The last round used up its only stone, so there is nothing to spend and no save.
    EXPECT_FALSE(saves("EquiBarEquiTemplateButton.equiBoost", 1));
}

TEST_F(Bag, TheDetailWordsEachKindOfPiece) {
    // The odd values test the wording: 45.600002 reads as 45.6, 1.47e9 is written out without an
    // exponent, and 1500000.5 loses its fraction.
    EquiData tower0 = gem(1, 0, 2), tower1 = gem(2, 1);
    tower0.equiFixedAttribute = 45.600002f;
    tower0.equipExtraEntries = {{21, 12.5f}, {23, 0.01234f}};
    tower1.equiFixedAttribute = 1.47e9f;
    tower1.equip4Attribute = {{12, 1'500'000.5f}, {13, 7}};
    const std::pair<EquiData, std::string> cases[] = {
        {endless(3, 4),
         "装备名称:|套装类型:破免|套装部位:4号位|固定属性:5%|装备品质:<color=red>无限</color>|破免率+0.5%|破免率+1%|"
         "破免率+1.5%|破免率+2%|破免率+2.5%|五件套装属性:破免率+50%|七件套装属性:破免率+200%"},
        {tower0,
         "装备名称:|装备等阶:1|装备类型:蓝宝石|防御百分比45.6%|装备品质:<color=#0000FFFF>精品</color>|"
         "暴击伤害+12.5%|攻击间隔-0.01234/s"},
        {tower1, "装备名称:|装备等阶:1|装备类型:绿宝石|法力+1470000000|装备品质:下品|智力+1500000|体质+7"},
        {fixed(101, 7),
         "装备名称:<color=#4B4B4BFF><color=red>大天使的庇护</color>+7</color>|装备等阶:101|"
         "装备类型:<color=#4B4B4BFF>天使</color>|<color=red>最终四维x1000%</color>|"
         "装备品质:<color=#4B4B4BFF>限定</color>|闪避率+207%|免伤率+207%|命中率+207%|破免率+207%"},
        {fixed(201, 7),
         "装备名称:<color=#4B4B4BFF><color=red>大天使的命格</color>+7</color>|装备等阶:201|"
         "装备类型:<color=#4B4B4BFF>天使</color>|<color=red>四率x1000+7%</color>|装备品质:<color=#4B4B4BFF>限定</"
         "color>"},
        {fixed(301, 7),
         "装备名称:<color=#4B4B4BFF><color=red>弑神剑</color></color>|装备等阶:301|装备类型:<color=#4B4B4BFF>武器</"
         "color>|"
         "<color=red>最终四维+1000%\n20%概率触发<弑神>造成战力x5点灵魂伤害</color>|装备品质:<color=#4B4B4BFF>特殊</"
         "color>"},
        {fixed(401, 7),
         "装备名称:<color=#4B4B4BFF><color=red>肝肝肝！</color>+7</color>|装备等阶:特殊阶|"
         "装备类型:<color=#4B4B4BFF>特殊</color>|装备说明:<color=red>奥利给</color>|装备品质:<color=#4B4B4BFF>特殊</"
         "color>"},
        {fixed(10002, 7),
         "装备名称:<color=#00FBFD><color=#00FBFD>大天使的叹息</color>+7</color>|装备等阶:10002|"
         "装备类型:<color=#4B4B4BFF>天使</color>|固定属性:<color=#00FBFD>命闪免破8007%</color>|"
         "装备品质:<color=#00FBFD>合成</color>"},
        {gem(9, 0, 9), "装备名称:|装备等阶:1|装备类型:|0%|装备品质:"},
    };
    for (const auto& [piece, expected] : cases) {
        bar() = {piece};
        call("EquiBarEquiTemplateButton.equiAttribute", 0);
        // Joins the name, the four fixed lines and then the entries with bars, so a missing, extra
        // or swapped line fails.
        std::string lines = text("Equi.equiName");
        for (const auto* line : {"Level", "Class", "FixedAttribute", "Quality"}) {
            lines += "|" + text(std::string("Equi.equi") + line);
        }
        for (const auto& entry : equi().detailEntries) lines += "|" + entry.text.text;
        EXPECT_EQ(lines, expected);
    }
    EXPECT_TRUE(shown("Equi.equipmentDetailedAttributeDisplay"));
}

}  // namespace yunjie::test
