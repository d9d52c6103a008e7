/*
 * Tests the daily sign-in and the daily stone digging through their panels, judging an action
 * mostly by the change it makes in the base record's diamonds. A shared helper opens the panel,
 * runs the action and returns the difference, so 0 stands for a refusal or an empty dig. Days pass
 * through wait or restart, which shows that a limit survives a reload and ends with its day.
 */
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

class DailyGifts : public GameTest {
protected:
    /// Each of these gives the diamonds that it brought.
    Int64 signIn() { return diamondsFrom("Sign", "Sign.OnSignClick"); }
    Int64 dig() { return diamondsFrom("DigStone", "DigStone.digStone"); }

    int digsUntilTired() {
        // The cap of 100 ends the loop if the daily limit fails to hold. The dig that pays nothing
        // is not counted, so the attributes must reach a paying seam first.
        int digs = 0;
        while (digs < 100 && dig() > 0) ++digs;
        return digs;
    }

    Int64 diamondsFrom(std::string_view panel, std::string_view action) {
        const Int64 before = base().diamond;
        open(panel);
        call(action);
        return base().diamond - before;
    }
};

TEST_F(DailyGifts, SignInPaysOnceADayThroughItsCycleHoweverManyDaysAreMissed) {
    // Eight sign-ins over a cycle of seven: the last 500 shows the wrap after 1800. Awards below
    // 1000 are followed by one day and the others by three, so a gap must not skip a step.
    for (const int award : {500, 700, 900, 1100, 1300, 1500, 1800, 500}) {
        SCOPED_TRACE(award);
        EXPECT_EQ(signIn(), award);
        EXPECT_EQ(saved().playerData.diamond, base().diamond);
        EXPECT_EQ(signIn(), 0);
        restart();
        EXPECT_EQ(signIn(), 0);
        award < 1000 ? wait(24h) : restart(72h);
    }
    EXPECT_EQ(base().contribute, 40);
}

TEST_F(DailyGifts, ASignInPageLeftOpenIntoTheNextDayOffersThatDay) {
    EXPECT_EQ(signIn(), 500);
    EXPECT_EQ(offer("Sign.OnSignClick").lock, "今日已签到");
    wait(24h);
    frames(1);
    EXPECT_TRUE(offer("Sign.OnSignClick").open());
    EXPECT_TRUE(shown("Sign.due2"));
    call("Sign.OnSignClick");
    EXPECT_EQ(base().diamond, 500 + 700);
}

TEST_F(DailyGifts, SignInShowsWhatItPaysAndTicksTheDay) {
    prefs().set("SignNum", 5);
    open("Sign");
    base().diamondAdd = 5;
    player().dingZhi1zuanShiAdd = 220;
    open("Sign");
    // The sixth day's 1500 grows by 5 + 220 percent: 1500 x 3.25 = 4875.
    EXPECT_EQ(text("Sign.day6Text"), "<color=#FFF900FF>钻石+4875</color>");
    EXPECT_EQ(signIn(), 4875);
    EXPECT_FALSE(std::get<bool>(control("Sign.toggles.5").value));
    EXPECT_TRUE(std::get<bool>(control("Sign.toggles.6").value));
}

TEST_F(DailyGifts, DiggingPaysByTheSeamThatTheBaseAttributesReach) {
    struct Case {
        int sum;
        std::string_view least, most;
    };
    constexpr Case cases[] = {
        {50'000, "属性不足50000获得了寂寞", "属性不足50000获得了寂寞"},
        {50'001, "获得星石x5,钻石x800", "获得星石x7,钻石x1199"},
        {320'001, "获得星石x8,钻石x2200", "获得星石x13,钻石x2999"},
        {1'500'001, "获得星石x20,星晶x1,钻石x4000", "获得星石x27,星晶x1,钻石x4799"},
        {4'000'001, "获得星石x30,星晶x3,钻石x6000", "获得星石x34,星晶x3,钻石x7199"},
        {12'000'001, "获得星石x70,星晶x9,钻石x9000", "获得星石x79,星晶x11,钻石x11999"},
        {25'000'001, "获得星石x150,星晶x20,钻石x13000", "获得星石x179,星晶x22,钻石x14999"},
    };
    // Allocated points must not count: with them, even the 50,001 case would land in a richer
    // seam.
    base().STRx = 1'000'000;
    const auto digWith = [&](int sum, double fraction) {
        // The other three base attributes supply the missing 3, which puts the sum exactly on a
        // seam's edge.
        base().STR = sum - 3;
        random.script({fraction, fraction, fraction});
        dig();
        return text("DigStone.sayText");
    };
    std::string_view seamBelow = cases[0].most;
    for (const Case& expected : cases) {
        // A new day clears the count; the 21 digs of this loop would otherwise run into the limit
        // of five.
        wait(24h);
        EXPECT_EQ(digWith(expected.sum - 1, 1), seamBelow);
        EXPECT_EQ(digWith(expected.sum, 0), expected.least);
        EXPECT_EQ(digWith(expected.sum, 1), seamBelow = expected.most);
        EXPECT_EQ(prefs().getInt("digStoneCnt"), 3);
    }
}

TEST_F(DailyGifts, ADigDrawsStonesThenCrystalsThenDiamondsAndIsSaved) {
    base().STR = 2'000'000;
    // The low end for stones and the high end for diamonds give 20 and 4799; another order of
    // draws would change them.
    random.script({0, 0.5, 1});
    dig();
    const Data::PlayerSaveData save = saved();
    EXPECT_EQ(std::tuple(save.starStone, save.starCrystal, save.playerData.diamond), std::tuple(20, 1, 4799));
}

TEST_F(DailyGifts, DigsAreLimitedEachDay) {
    base().STR = 60'000;
    dig();
    restart();
    open("DigStone");
    EXPECT_EQ(text("DigStone.sayText"), "今日已挖矿1/5");
    EXPECT_EQ(digsUntilTired(), 4);
    EXPECT_EQ(text("DigStone.sayText"), "今天已经挖累了,明天再来");

    wait(24h);
    player().starDigCnt = 2;
    EXPECT_EQ(digsUntilTired(), 7);
    // The two extra digs are gone on the next day, and the limit is five again.
    restart(24h);
    EXPECT_EQ(digsUntilTired(), 5);
}

}  // namespace
}  // namespace yunjie::test
