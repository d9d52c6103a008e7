/*
 * Checks the monster that each domain builds for a floor number, with rows chosen on both sides of
 * the floors where a formula changes. The function under test needs no game state, so this is a
 * plain test without the fixture.
 */
#include "progression/FloorMonsters.h"

#include "support/GameTest.h"

namespace yunjie::test {

TEST(FloorMonsters, FollowTheirDomainsTable) {
    struct Case {
        Domain domain;
        int floor;
        std::string name;
        int type;
        // Class, attack, defence, HP.
        std::array<Int64, 4> values;
        // Interval, critical rate and damage, dodge, injury-free, hit, broken injury-free.
        std::array<float, 7> rates;
    };
    using enum Domain;
    // clang-format off
    const Case cases[] = {
        {shallow, 1, "小魔神投影的投影(法术)", 1, {5, 150'000, 50'000, 10'000'000}, {0.8f, 10, 150, 10, 10.5f, 100, 3}},
        // The HP is a single-precision product, and not quite 10,050,000,000.
        {shallow, 1005, "小魔神投影的投影(百分比)", 2, {5, 150'750'000, 50'250'000, 10'049'999'872},
         {0.8f, 10, 150, 10, 512.5f, 100, 3}},
        {deep, 29, "小魔神投影(法术)", 1, {6, 29'000'000, 4'350'000, 2'900'000'000}, {0.8f, 39, 229, 39, 39, 129, 49}},
        {deep, 30, "小魔神投影(百分比)", 2, {6, 150'000'000, 4'500'000, 3'000'000'000},
         {0.8f, 40, 230, 40, 40, 130, 50}},
        {deep, 999, "小魔神投影(法术)", 1, {6, 4'995'000'000, 149'850'000, 99'900'000'000},
         {0.8f, 1009, 1199, 1009, 1009, 1099, 1019}},
        {deep, 1000, "小魔神投影(百分比)", 2, {6, 5'000'000'000, 150'000'000, 100'000'000'000},
         {0.8f, 1010, 1200, 1260, 1260, 1350, 1270}},
        {sinful, 4, "七罪魔神投影(物理)", 0, {6, 80'000'000, 60'000'000, 4'000'000'000},
         {0.5f, 54, 204, 700, 700, 700, 700}},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.floor);
        const Data::MonsterData m = floorMonster(expected.domain, expected.floor);
        EXPECT_EQ(m.name, expected.name);
        EXPECT_EQ(m.type, expected.type);
        EXPECT_EQ((std::array{m.level, m.AD, m.Def, m.maxHP}), expected.values);
        // Both kinds of attack are equal, and the monster starts at full HP.
        EXPECT_EQ(std::pair(m.AP, m.HP), std::pair(m.AD, m.maxHP));
        EXPECT_EQ((std::array{m.attackInterval, m.criticalRate, m.criticalDamage, m.dodgeRate, m.injuryFreeRate,
                              m.hitRate, m.brokenInjuryFreeRate}),
                  expected.rates);
    }
}

}  // namespace yunjie::test
