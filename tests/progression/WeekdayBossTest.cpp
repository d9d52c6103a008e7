/*
 * Fights the daily boss through its panel and checks the battle text, the buttons and what the
 * save holds afterwards. The clock picks the boss, `curMT` picks its tier, and the sum of four
 * attributes sets the damage. Only one fight a day is allowed, so a test must move the clock on
 * before it can fight again. The fixture's clock starts on a Monday, and the day offsets rest on
 * that.
 */
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

class DailyBoss : public GameTest {
protected:
    DailyBoss() { base().reincarnationCnt = 15; }

    // Opens the panel anew each time, because an open panel keeps the day on which it was opened
    // and would go on offering that day's boss.
    std::string fight() {
        open("WorldBoss");
        call("WorldBoss.fight");
        return text("WorldBoss.fightText");
    }

    // The three ones and `STR` add up to `sum`: 1000 becomes 1 + 1 + 1 + 997.
    static void setAttributeSum(Int64 sum) {
        base().AGI = base().CON = base().INT = 1;
        base().STR = sum - 3;
    }
};

// Days 0 to 3 have a boss each, while days 4 to 6 share the 看守者. Gains left out at the end of a
// row are zero. The second row sits right at the limit: 9'999'990 leaves the boss 1 health, which
// still counts as a defeat.
TEST_F(DailyBoss, PaysByTowerDayAndOutcome) {
    struct Case {
        int tower, daysAfterMonday;
        Int64 sum;
        std::string ending;
        // Diamonds, gold boxes, star stones, star crystals, phantom stones.
        std::array<Int64, 5> gains;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 10'000'000, "挑战迷惘苍龙成功,获得30000钻石,金宝箱X3", {30'000, 3}},
        {0, 1, 9'999'990, "挑战迷惘白虎失败,获得安慰奖3000钻石,金宝箱X1迷惘白虎血量剩余1", {3000, 1}},
        {0, 4, 31'250'000, "挑战迷惘看守者成功,获得70000钻石,金宝箱X5", {70'000, 5}},
        {0, 6, 1010, "迷惘看守者血量剩余2499920", {7000, 2}},
        {1, 2, 1'600'000'000, "挑战罪域朱雀成功,获得星石x40,星晶x8,幻石x2", {0, 0, 40, 8, 2}},
        {1, 3, 1100, "罪域玄武血量剩余7499995", {0, 0, 20, 4, 1}},
        {1, 5, 200'000'000, "挑战罪域看守者成功,获得星石x60,星晶x10,幻石x3", {0, 0, 60, 10, 3}},
        {1, 5, 1010, "罪域看守者血量剩余9999950", {0, 0, 30, 5, 1}},
        {2, 0, 70'000'000'000, "挑战葬地苍龙成功,获得80000钻石,星石x80,星晶x20,", {80'000, 0, 80, 20}},
        {3, 0, 100'100, "葬地苍龙血量剩余49999920", {10'000, 0, 10, 5}},
        {3, 4, 71'000'000'000, "挑战葬地看守者成功,获得100000钻石,星石x80,星晶x25", {100'000, 0, 80, 25}},
        {2, 4, 100'100, "星晶x5,葬地看守者血量剩余34999950", {10'000, 0, 10, 5}},
    };
    // clang-format on
    DateTime monday = clock.time;
    // A week passes before each case, so none lands on a day already fought on. The third case,
    // for example, is fought 3 * 7 + 4 = 25 days after the start.
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.ending);
        monday = monday + 7 * 24h;
        clock.time = monday + expected.daysAfterMonday * 24h;
        player().curMT = expected.tower;
        // The counters add up from fight to fight. Clearing them makes the saved amounts equal to
        // what this one fight paid.
        base().diamond = player().Endlessbox3 = player().starStone = player().starCrystal = player().fantacyStone = 0;
        setAttributeSum(expected.sum);

        EXPECT_THAT(fight(), testing::EndsWith(expected.ending));
        const Data::PlayerSaveData save = saved();
        EXPECT_EQ((std::array<Int64, 5>{save.playerData.diamond, save.Endlessbox3, save.starStone, save.starCrystal,
                                        save.fantacyStone}),
                  expected.gains);
    }
}

// A sum of 1000 gives 100 damage without stars. The first star at level 9 raises that to 1000, the
// second alone leaves it at 100, and both together reach 3000.
TEST_F(DailyBoss, TheSecondStarCountsOnlyBesideTheFirst) {
    setAttributeSum(1000);
    player().sevenStarLv = 9;
    player().sevenStar2Lv = 20;
    const auto fightWith = [&](int first, int second) {
        // A whole week keeps it the same boss and allows a new fight.
        wait(7 * 24h);
        player().sevenStar = first;
        player().sevenStar2 = second;
        return fight();
    };
    EXPECT_THAT(fightWith(1, 0), HasSubstr("最终伤害为1000,"));
    EXPECT_THAT(fightWith(0, 2), testing::ContainsRegex("第二七星.*未获取到\u2068冒险家\u2069七星\n.*最终伤害为100,"));
    EXPECT_THAT(fightWith(1, 2), testing::StartsWith("开始挑战迷惘苍龙\n"
                                                     "获取到迷惘苍龙特殊领域\n"
                                                     "根据\u2068冒险家\u2069基础四维,获取到攻击伤害\n"
                                                     "获取到\u2068冒险家\u2069第一七星,等级为9\n"
                                                     "进行伤害调整中····\n"
                                                     "获取到\u2068冒险家\u2069第二七星,等级为20\n"
                                                     "进行伤害调整中······\n"
                                                     "进行最终伤害结算···········\n"
                                                     "你的最终伤害为3000,承受迷惘苍龙一次攻击\n"));
}

TEST_F(DailyBoss, IsFoughtOnceADayFromFifteenRebirths) {
    base().reincarnationCnt = 14;
    EXPECT_EQ(fight(), "15转之后再来吧,现在的你太弱小了");
    base().reincarnationCnt = 15;
    // Succeeds on the same day as the refusal above, so being turned away does not use up the
    // day's fight.
    fight();
    EXPECT_FALSE(interactable("WorldBoss.fightBt"));

    restart();
    EXPECT_EQ(fight(), "今日挑战过该BOSS啦,明日再战!");
    // Still the single box of the first fight: the refused one paid nothing.
    EXPECT_EQ(player().Endlessbox3, 1);

    wait(24h);
    EXPECT_THAT(fight(), testing::StartsWith("开始挑战迷惘白虎"));
    // The day changed in the running game before, and changes over a restart here. Either way a
    // new fight is due.
    restart(24h);
    EXPECT_THAT(fight(), testing::StartsWith("开始挑战迷惘朱雀"));
}

TEST_F(DailyBoss, APanelKeepsItsDayPastMidnightAndNamesTheBossesOfTheCurrentTower) {
    // A Sunday, one minute before midnight.
    clock.time = *DateTime::parse("2026-03-08 23:59:00");
    open("WorldBoss");
    player().curMT = 1;
    // The names follow the tower at the time of opening, so the panel is opened again after the
    // change.
    open("WorldBoss");
    EXPECT_EQ(text("WorldBoss.boss1Text"), "苍龙:罪域苍龙");
    EXPECT_EQ(text("WorldBoss.boss5Text"), "罪域看守者");
    EXPECT_FALSE(interactable("WorldBoss.bt1"));
    EXPECT_TRUE(interactable("WorldBoss.bt5"));

    wait(2min);
    call("WorldBoss.fight");
    EXPECT_THAT(text("WorldBoss.fightText"), HasSubstr("开始挑战罪域看守者"));
    // The fight just after midnight was against Sunday's boss but used up Monday's turn.
    EXPECT_EQ(fight(), "今日挑战过该BOSS啦,明日再战!");
}

}  // namespace
}  // namespace yunjie::test
