#include "core/PlayerAllAttribute.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

using Data::EquiData;

Data::PlayerData full() { return PlayerAllAttribute::single->initPlayerData(); }
Data::PlayerData reduced() { return PlayerAllAttribute::single->initPlayerData02(); }

auto combatValues(const Data::PlayerData& record) { return std::tuple(record.AD, record.AP, record.Def, record.HP); }

auto rates(const Data::PlayerData& record) {
    return std::tuple(record.dodgeRate, record.injuryFreeRate, record.hitRate, record.brokingRate);
}

EquiData endless(int type, int slot) {
    return {.isEndless = true,
            .equiType = type,
            .equiClass = slot,
            .equiFixedAttribute = 5,
            .equipExtra = {1, 1, 1, 1, 1, 50, 200}};
}

EquiData coded(int code, int boost) {
    const bool synthesised = code > 10'000;
    return {.isEndless = synthesised,
            .isSynthesis = synthesised,
            .equiBoost = boost,
            .equiClass = code,
            .equiQuality = code};
}

}  // namespace

using Character = GameTest;

TEST_F(Character, TheFirstRunRecordBuildsTheKnownValues) {
    EXPECT_EQ(combatValues(full()), std::tuple(310, 5, 205, 1050));
    EXPECT_EQ(combatValues(reduced()), std::tuple(310, 5, 205, 1050));
    EXPECT_EQ(full().combatPower, 2355);
    EXPECT_EQ(reduced().combatPower, 2222);
    EXPECT_EQ(full().attackInterval, 0.7f);
    player().dingZhi2 = true;
    EXPECT_EQ(full().attackInterval, 0.7f * 0.01f);
}

TEST_F(Character, DropsCountOnlyInTheLowerTowersAndTemporaryPointsOnlyInTheUpper) {
    player().playerEquipmentBar = {
        {.equiClass = 0, .equiFixedAttribute = 10, .equipExtraEntries = {{20, 2}, {21, 15}, {22, 3}, {23, 0.2f}}},
        {.equiMT = 1,
         .equiClass = 1,
         .equiFixedAttribute = 1000,
         .equip4Attribute = {{12, 12.9f}, {12, 12.9f}, {13, 2}}},
    };
    player().tempSTR = 100;
    EXPECT_EQ(combatValues(full()), std::tuple(341, 125, 1205, 1150));
    EXPECT_EQ(std::tuple(full().criticalRate, full().criticalDamage, full().dodgeRate), std::tuple(7, 165, 3));
    EXPECT_EQ(full().attackInterval, 0.7f - 0.2f);

    EXPECT_EQ(combatValues(reduced()), std::tuple(1310, 5, 205, 1050));
    EXPECT_EQ(std::tuple(reduced().STR, reduced().criticalRate, reduced().attackInterval), std::tuple(101, 5, 0.7f));
}

TEST_F(Character, ShelterAchievementsAndContributionEachFeedTheirOwnFactor) {
    player().helpADMult = 1.5f;
    player().helpDefMult = 1.5f;
    player().achieveMent = {
        .slimeADD = 100, .knightADD = 300, .class7MonsterKillCntADD = 2, .class8MonsterKillCntADD = 10};
    base().INTx = 1000;
    base().contributeINTMult = 1;
    EXPECT_EQ(combatValues(full()), std::tuple(465, 10'005, 717, 11'550));
    EXPECT_EQ(full().DmgRate, 400);
}

TEST_F(Character, SetsAndCodedPiecesRaiseTheRates) {
    const auto set = [](int type, std::initializer_list<int> slots) {
        std::vector<EquiData> bar;
        for (const int slot : slots) bar.push_back(endless(type, slot));
        return bar;
    };
    using Four = std::tuple<float, float, float, float>;
    const struct {
        std::vector<EquiData> bar;
        Four fullRates;
        float reducedRate;
        int attack;
    } cases[] = {
        {set(0, {0, 1, 2, 3, 4}), {100, 0, 0, 0}, 0, 310},
        {set(1, {0, 1, 2, 3, 3, 3}), {0, 60, 0, 0}, 0, 310},
        {set(2, {0, 1, 2, 3, 4, 5, 6}), {0, 0, 270, 0}, 0, 310},
        {{endless(3, 0), coded(10001, 1), coded(10002, 0)}, {8201, 8201, 8201, 8211}, 0, 310},
        {{coded(101, 30)}, {230, 230, 230, 230}, 0, 410},
        {{coded(201, 5), coded(301, 9)}, {1005, 1005, 1005, 1005}, 1005, 410},
        {{coded(401, 0), coded(401, 1)}, {2001, 2001, 2001, 2001}, 2001, 1310},
    };
    for (const auto& [bar, fullRates, rate, attack] : cases) {
        player().playerEquipmentBar = bar;
        EXPECT_EQ(rates(full()), fullRates);
        EXPECT_EQ(rates(reduced()), Four(rate, rate, rate, rate));
        EXPECT_EQ(std::tuple(full().AD, reduced().AD), std::tuple(attack, attack));
    }
}

TEST_F(Character, PointsMoveInStepsAndComeBackWithAReset) {
    base().pointLeft = 5800;
    base().contributeCONMult = 3;
    open("PlayerADD");
    for (const auto* button : {"addSTR2", "addCON1", "addINT2", "addAGI1"}) call(std::string("PlayerADD.") + button);
    EXPECT_EQ(std::tie(base().STRx, base().CONx, base().INTx, base().AGIx), std::tuple(5000, 500, 300, 0));
    EXPECT_EQ(text("PlayerAttributePanel.CONText"), "体质:1(+2000)");
    EXPECT_EQ(text("PlayerAttributePanel.ADText"), "物理攻击:310");

    frames(1, 1.2f);
    open("PlayerAttributePanel");
    EXPECT_EQ(text("PlayerAttributePanel.ADText"), "物理攻击:50310");
    EXPECT_EQ(text("PlayerAttributePanel.attackIntervalText"), "攻击间隔:0.7/s");
    call("PlayerADD.reSet");
    EXPECT_EQ(text("PlayerAttributePanel.pointLeftText"), "剩余点数:5800");
    EXPECT_EQ(base().STRx, 0);
}

TEST_F(Character, IsNamedOnceWithOneToFiveUnits) {
    const auto tryName = [this](const std::string& name) {
        engine().scene()->find("NickName.inputFieldText")->write(name);
        call("NickName.resetName");
        return !shown("NickName.obj");
    };
    for (const auto* refused : {"", "一二三四五六", "😀😀😀", "冒险家", "竹溪鸣"})
        EXPECT_FALSE(tryName(refused)) << refused;
    tryName("😀😀😀");
    EXPECT_EQ(offer("NickName.resetName").lock, "名字最多5格，现在是6格");
    restart();
    EXPECT_TRUE(tryName("一二三😀"));
    restart();
    EXPECT_EQ(player().name.str(), "一二三😀");
    EXPECT_FALSE(shown("NickName.obj"));
}

TEST_F(Character, PassesEachGateAtItsRebirthCount) {
    const struct {
        std::string action, panel, notice;
        int rebirths;
    } gates[] = {
        {"LimitRecCnt.world", "LimitRecCnt.worldGo", "LimitRecCnt.worldLimtGo", 12},
        {"LimitRecCnt.sky", "LimitRecCnt.skyGo", "LimitRecCnt.skyLimtGo", 15},
        {"LimitRecCnt.help", "LimitRecCnt.helpGo", "LimitRecCnt.helpLimtGo", 20},
        {"CheckLv.check", "CheckLv.go2", "CheckLv.go1", 50},
    };
    base().reincarnationCnt = 50;
    call("CheckLv.check");
    EXPECT_FALSE(shown("CheckLv.go2"));

    player().isPassMT0 = true;
    for (const auto& gate : gates) {
        for (const bool enough : {false, true}) {
            base().reincarnationCnt = gate.rebirths - !enough;
            call("Panels.home");
            call(gate.action);
            EXPECT_EQ(std::pair(shown(gate.panel), shown(gate.notice)), std::pair(enough, !enough)) << gate.action;
        }
    }
}

}  // namespace yunjie::test
