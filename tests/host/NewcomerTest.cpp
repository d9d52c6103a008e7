/*
 * Plays one long session from the guest login to the first rebirth, then stops the game and comes
 * back at a later clock time. Progress comes from letting the fight run and from taps, and the
 * player's record is read to decide when to go on and to check results. The steps build on one
 * another: levels give points, the videos pay for the shop, and the rebirth needs the levels
 * before it, so moving one changes the numbers expected later.
 */
#include "core/PlayerManager.h"
#include "host/WindowTest.h"

namespace yunjie::test {

/// Plays as a person would: by taps, typing and waiting alone.
class Newcomer : public WindowTest {
protected:
    static Data::PlayerData& base() { return player().playerData; }

    // For actions that act on the second tap, such as the rebirth.
    void tapTwice(const std::string& action, int row = -1) {
        tap(action, row);
        tap(action, row);
    }

    /// Lets the fight run, in long frames, for at most a day.
    void waitUntil(const std::function<bool()>& done) {
        // One pass is 170 frames of 0.71 s, 120.7 s in all, which is why the count goes up by 2.
        // The condition is tested before any frame runs, so a wait that is already over costs
        // nothing.
        for (int minutes = 0; !done(); minutes += 2) {
            if (minutes > 24 * 60) throw std::runtime_error("the wait came to nothing");
            run("frames 170 0.71");
        }
    }

    // The clock is moved while the game is stopped, so the new start finds the whole gap since the
    // last save at once.
    void comeBack(std::string_view time) {
        run("stop");
        run(fmt::format("clock {}", time));
        run("start");
        run("frames 1");
    }
};

TEST_F(Newcomer, PlaysFromTheLoginToTheFirstRebirthAndComesBack) {
    run("start");
    tap("LoginSheet.enterAsGuest");
    run("frames 1");
    run("type 小云");
    tap("NickName.resetName");
    tap("LookAdsChoice.yes");

    waitUntil([] { return base().level >= 20; });
    EXPECT_THAT(screenText(), HasSubstr("小云"));
    tap("Panels.Hero");
    tap("PlayerADD.addSTR1");
    EXPECT_GE(base().STRx, 190);
    tap("Panels.home");
    tap("Maps.nextProgress");

    waitUntil([] { return player().playerEquies.size() >= 2; });
    tap("Panels.Bag");
    tap("EquiTemplateButton.equiOn", 0);
    EXPECT_EQ(player().playerEquipmentBar.size(), 1u);
    tap("EquiTemplateButton.equiSell", 0);
    EXPECT_EQ(base().money, 1000);

    tap("Panels.More");
    tap("Panels.Sign");
    tap("Sign.OnSignClick");
    tap("Panels.back");
    tap("Panels.Setting");
    for (int video = 0; video < 5; ++video) {
        tap("RewardedAdsButton.LoadRewardVideoAd");
        run("frames 30");
        tap("RewardedAdsButton.PlayRewardVideoAd");
        tap("AdVideo.close");
    }
    // Asserted, not just expected, because the purchases below depend on this balance.
    ASSERT_EQ(base().diamond, 5000);
    tap("Panels.Shop");
    tap("Shop.jb1");
    EXPECT_THAT(screenText(), HasSubstr("没钱装什么大佬"));
    tap("Shop.zsShop");
    tap("Shop.zs1");
    EXPECT_THAT(screenText(), HasSubstr("购买成功,力量加点+4000"));

    tap("Panels.home");
    tap("Maps.nextProgress");
    tap("Maps.nextMap");
    waitUntil([] { return base().level >= 100; });
    tap("Panels.Hero");
    tap("PlayerADD.addCON2");
    // Read after the points are spent and before the rebirth, which must leave half of it, rounded
    // down by the integer division.
    const Int64 strength = base().STRx;
    tap("Reincarnation.check");
    tapTwice("Reincarnation.transmigration");
    EXPECT_EQ(base().STR, strength / 2);
    waitUntil([] { return base().level > 1; });
    EXPECT_THAT(screenText(), HasSubstr("(1转)"));

    const Int64 experience = base().Exp;
    comeBack("2026-03-05T20:00:00");
    EXPECT_GT(base().Exp, experience + 86'400);
    EXPECT_THAT(screenText(), HasSubstr("小云"));
    tap("Panels.More");
    tap("Panels.Sign");
    tap("Sign.OnSignClick");
    EXPECT_EQ(base().diamond, 700);
}

}  // namespace yunjie::test
