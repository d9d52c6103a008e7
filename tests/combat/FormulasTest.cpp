#include "combat/Formulas.h"

#include "support/GameTest.h"

namespace yunjie::test {

using Formulas = GameTest;

struct Blow {
    int tower;
    bool isCrit;
    Data::PlayerData hero;
    Data::MonsterData monster;
    Int64 damage;
};

TEST_F(Formulas, ThePlayersHit) {
    const Blow cases[] = {
        {0, false, {.AD = 300}, {.Def = 200}, 100},
        {0, true, {.AD = 300}, {.Def = 200}, 150},
        {0, false, {.AD = 300, .brokingRate = 10}, {.Def = 200, .injuryFreeRate = 30}, 80},
        {0, false, {.AD = 300, .brokingRate = 40}, {.Def = 200, .injuryFreeRate = 30}, 100},
        {0, false, {.AD = 300, .DmgRate = 20}, {.Def = 200}, 119},
        {0, true, {.AD = 200}, {.Def = 300}, 1},
        {0, true, {.AD = Int64::highest, .DmgRate = 1e30f}, {}, Int64::highest},
        {1, false, {.AD = 5200}, {.Def = 200}, 5},
        {1, true, {.AD = 5200}, {.Def = 200}, 7},
        {1, false, {.AD = 5200}, {.hitRate = 1}, 0},
        {1, false, {.AD = 5200}, {.brokenInjuryFreeRate = 1}, 0},
        {2, false, {.AD = 5200}, {}, 1},
        {2, false, {.AD = 5200}, {.injuryFreeRate = 100}, 0},
    };
    for (const Blow& blow : cases) {
        player().curMT = blow.tower;
        EXPECT_EQ(Const::playerDmg(blow.isCrit, blow.hero, blow.monster), blow.damage) << &blow - cases;
    }

    base().flnalDmg = 1.5f;
    player().endDmgMult = 0.5f;
    EXPECT_EQ(Const::playerDmg02({.AD = 100, .contributeDmgAdd = 100}, {.Def = 200}), 400);
    EXPECT_EQ(Const::playerDmg02({.AD = 100}, {.Def = 300}), 3);
}

TEST_F(Formulas, AMonstersHit) {
    const Blow cases[] = {
        {0, false, {.Def = 200}, {.AD = 300}, 100},
        {0, true, {.Def = 200}, {.AD = 300, .criticalDamage = 200}, 200},
        {0, false, {.Def = 200, .injuryFreeRate = 30}, {.AD = 300}, 70},
        {0, false, {.Def = 200, .injuryFreeRate = 30}, {.AD = 100}, 0},
        {0, false, {.Def = 200, .injuryFreeRate = 30}, {.AD = 100, .brokenInjuryFreeRate = 40}, 1},
        {0, false, {.AP = 200}, {.type = 1, .AD = 900, .AP = 300}, 100},
        {0, false, {.HP = 29, .injuryFreeRate = 100}, {.type = 2}, 0},
        {0, false, {.HP = 29}, {.type = 2}, 31},
        {0, false, {.HP = 30}, {.type = 2}, 4},
        {1, false, {.Def = 200, .injuryFreeRate = 100}, {.AD = 300}, 100},
        {1, false, {.AP = 300, .HP = 1005}, {.type = 2, .AP = 500}, 300},
        {1, false, {}, {.type = 9, .AD = 500}, 1},
        {2, false, {.HP = 1005}, {.type = 2, .AP = 500}, 100},
        {3, false, {}, {.AD = 500}, 1},
    };
    for (const Blow& blow : cases) {
        player().curMT = blow.tower;
        EXPECT_EQ(Const::monsterDmg(blow.isCrit, blow.hero, blow.monster), blow.damage) << &blow - cases;
    }
    EXPECT_EQ(Const::monsterDmg02({.Def = 900}, {.type = 9, .AD = 500}), 500);
    EXPECT_EQ(Const::monsterDmg02({}, {.AD = 500}), 1);
}

TEST_F(Formulas, TheLevelTable) {
    const std::pair<int, std::int64_t> cases[] = {
        {3, 0}, {99, 784}, {100, 3800}, {4999, 14'016'391'760}, {5000, 272'000'000}, {100'000, 9'999'999'999'999'999}};
    for (const auto& [level, needed] : cases) {
        base().level = level;
        EXPECT_EQ(Const::neededExp(), needed) << level;
    }

    // Each band's last level, and the hundredths that a level in it needs for each unit of its square.
    const std::pair<std::int64_t, std::int64_t> bands[] = {
        {99, 8},           {199, 38},           {299, 128},         {999, 538},     {1999, 688},      {2499, 1588},
        {2999, 4088},      {3499, 8088},        {3999, 25'088},     {4499, 45'088}, {4999, 56'088},   {5499, 1088},
        {5999, 4088},      {6499, 8088},        {6999, 12'088},     {9999, 17'088}, {14'999, 57'088}, {29'999, 107'088},
        {49'999, 507'088}, {79'999, 1'507'088}, {99'999, 8'507'088}};
    for (std::int64_t first = 1; const auto& [last, factor] : bands) {
        for (const std::int64_t level : {std::exchange(first, last + 1), last}) {
            base().level = level;
            EXPECT_EQ(Const::getUpExp(), level * level * factor) << level;
        }
    }
}

TEST_F(Formulas, AWinsExperience) {
    const struct {
        int tower, level, rebirths;
        bool conquered;
        int hundredths;
    } cases[] = {
        {0, 1, 0, false, 400},     {0, 4999, 100, true, 4000}, {0, 1, 101, true, 20'000},  {0, 5000, 0, false, 0},
        {1, 5000, 101, true, 400}, {2, 1, 0, true, 1000},      {3, 99'999, 0, true, 1400}, {3, 100'000, 0, true, 0},
    };
    const std::vector<Data::Monster> team(2, {.monsterData = {.Exp = 100}});
    for (const auto& row : cases) {
        player().curMT = row.tower;
        player().isPassMT0 = row.conquered;
        base().level = row.level;
        base().reincarnationCnt = row.rebirths;
        EXPECT_EQ(Const::getWinExp(team), row.hundredths) << &row - cases;
    }

    base() = {.ExpRate = 50, .contributeExpAdd = 50, .flnalExp = 2};
    player().helpExpMult = player().helpShopExpMult = 0.5f;
    player().dingZhi1 = player().dingZhi2 = player().dingZhi3 = true;
    EXPECT_EQ(Const::getWinExp(team), 1400 * 2 * (4 + 40 + 450));
}

}  // namespace yunjie::test
