// The tower master and the world boss, tapped through by several players on the real store.
#include "host/SharedStoreTest.h"

namespace yunjie::test {
namespace {

class Rivals : public SharedStoreTest {
protected:
    // Each player gets the same high stats, so a fight's outcome doesn't hang on who arrives. It
    // also resets these fields when a player comes back later in a test.
    void arrive(const std::string& account, const std::string& tile) {
        playAs(account);
        run(R"(set player {"isPassMT0": true, "lingHunShangHai": 5000, "playerData": {"reincarnationCnt": 100,
               "STR": 90000000, "AGI": 90000000, "CON": 90000000, "INT": 90000000}})");
        tap("Panels.Challenges");
        tap(tile);
    }

    void goToDay(int day) { run(fmt::format("clock 2026-03-{:02}T09:00:00", day)); }

    void winAChallenge() {
        run("open TaZhu");
        tap("Panels.TaZhuFight");
        tap("TaZhuFight.fight");
        run("frames 10 0.5");
        tap("Panels.back");
    }

    // Compares the seat rows around the first tap, so a button that acts without asking fails here
    // and not in a later check.
    void tapTwice(const std::string& action) {
        const QJsonValue seats = run("rows TaZhu");
        tap(action);
        EXPECT_EQ(run("rows TaZhu"), seats) << "the first tap only asks";
        tap(action);
    }

    // The store keeps the number as text, hence the conversion by way of a string.
    Int64 bossHp() { return run("rows WorldBOSSAtt")[0]["HP"].toString().toLongLong(); }
};

TEST_F(Rivals, WearDownOneBoss) {
    Int64 left = store::usualBossHp;
    for (const char* account : {"first", "second"}) {
        arrive(account, "LimitRecCnt.world");
        tap("World.findBoss");
        EXPECT_THAT(screenText(), HasSubstr(fmt::format("{}/{}", left, store::usualBossHp)));
        tap("World.initWorld");
        run("frames 201 1");
        EXPECT_GT(player().endHt, 60'000'000'000);
        EXPECT_GE(player().worldSTR, 20'000);
        // The boss loses endHt less 1800: with an endHt of 60,000,001,800 it drops by
        // 60,000,000,000. The next player must find this lowered figure on the screen, since both
        // fight the same row.
        left += 1800 - player().endHt;
        EXPECT_EQ(bossHp(), left);
    }
}

TEST_F(Rivals, OneWinsTheRaceAndAnotherBecomesAGuardAndIsDismissed) {
    arrive("guard", "CheckLv.check");
    EXPECT_FALSE(button("TaZhu.shengqing1")) << "there is no master yet";
    winAChallenge();

    arrive("master", "CheckLv.check");
    EXPECT_THAT(run("get TaZhu.jinDuText")["text"].toString().toStdString(),
                testing::MatchesRegex("\u2068guard\u2069:[567]\n"));
    int wins = 0;
    // Each round moves to a new day, from the 3rd to the 22nd at the latest, which leaves the 24th
    // free below. The bounds fit a goal of 100 at 5 to 7 a win: 20 wins of 5 make 100, 15 of 7
    // make 105, and 14 of 7 only 98.
    while (player().taZhuPuTongZhiWei != 11) {
        ASSERT_LE(++wins, 20);
        goToDay(2 + wins);
        winAChallenge();
    }
    EXPECT_GE(wins, 15);
    EXPECT_TRUE(run("rows TaZhuJinDu").toArray().empty());

    goToDay(24);
    arrive("guard", "CheckLv.check");
    EXPECT_THAT(screenText(), HasSubstr("master"));
    tap("TaZhu.shengqing3");
    tap("Reward.getReward");
    EXPECT_THAT(screenText(), HasSubstr("当前职位紫衣守卫,领取成功"));

    arrive("master", "CheckLv.check");
    EXPECT_THAT(screenText(), HasSubstr("guard"));
    tapTwice("GuanLi.baMian8");
    EXPECT_THAT(screenText(), Not(HasSubstr("guard")));

    arrive("guard", "CheckLv.check");
    EXPECT_EQ(player().taZhuPuTongZhiWei, 8) << "until the seats are fetched again";
    player().adsCard = 1;
    tap("TaZhu.refreshForce");
    EXPECT_EQ(player().taZhuPuTongZhiWei, 0);
    tap("Panels.PuTongZhiWei");
    tap("PuTongZhiWei.baiyi");
    EXPECT_EQ(player().taZhuPuTongZhiWei, 1);

    goToDay(25);
    arrive("guard", "CheckLv.check");
    tap("TaZhu.shengqing2");
    EXPECT_EQ(player().taZhuPuTongZhiWei, 9);

    arrive("master", "CheckLv.check");
    tapTwice("GuanLi.liRen");
    // Neither the master's own seat nor the guard's, taken just before, may still carry its
    // player's id.
    for (const QJsonValue seat : run("rows TaZhu").toArray()) EXPECT_EQ(seat["userId"], "1");
}

}  // namespace
}  // namespace yunjie::test
