/*
 * Plays rewarded videos, the points reset and the banner from load to payment, against the
 * engine's own simulated advertising service. A test loads through a component, lets frames pass
 * until the ad is ready, plays it and closes the AdVideo panel, and closing is what pays. Daily
 * limits are tested by moving the clock and opening the settings panel, which renews the count.
 * The fixture accepts ads first, since declining them turns buttons off.
 */
#include "support/GameTest.h"

namespace yunjie::test {

class Videos : public GameTest {
protected:
    Videos() { call("LookAdsChoice.yes"); }

    /// Long enough for the service to become ready and the ad to load, and shorter than the fight's first pause.
    void load(const std::string& component = "RewardedAdsButton") {
        call(component + ".LoadRewardVideoAd");
        // One frame of 0.3 seconds is too few and the second makes the ad ready, as the test of
        // loading below shows step by step.
        frames(2, 0.3f);
    }

    void play(const std::string& component = "RewardedAdsButton") {
        load(component);
        call(component + ".PlayRewardVideoAd");
    }

    void watch(int times = 1) {
        for (int i = 0; i < times; ++i) {
            play();
            call("AdVideo.close");
        }
    }

    // Looks only at the panel opened last, so a video covered by another panel does not count. The
    // check for none comes first because back() needs an element.
    static bool videoIsOnScreen() {
        const auto& panels = engine().scene()->openPanels();
        return !panels.empty() && panels.back()->name == "AdVideo";
    }
};

// The limit is the usual 10 and the 3 added here. Videos 1 to 5 pay 3 contribution each, up to 15;
// videos 6 to 11 pay a card each; 12 and 13 pay diamonds alone.
TEST_F(Videos, ALongerDayPaysContributionThenCardsThenOnlyDiamonds) {
    player().adsADDCnt = 3;
    player().dingZhi1zuanShiAdd = 220;
    base().diamondAdd = 5;
    open("Setting");
    const std::pair<int, int> contributionAndCards[] = {{3, 0},  {6, 0},  {9, 0},  {12, 0}, {15, 0}, {15, 1}, {15, 2},
                                                        {15, 3}, {15, 4}, {15, 5}, {15, 6}, {15, 6}, {15, 6}};
    for (int count = 0; const auto& [contribution, cards] : contributionAndCards) {
        SCOPED_TRACE(++count);
        watch();
        // Read from the save right after closing, with no frame between, so each reward must
        // already be stored.
        const Data::PlayerSaveData onDisk = saved();
        // The two bonuses add up as percentages before they apply: 900 * (1 + 2.20 + 0.05) = 2925.
        // Applied one after the other they would give 3024.
        EXPECT_EQ(onDisk.playerData.diamond, 2925 * count);
        EXPECT_EQ(onDisk.playerData.contribute, contribution);
        EXPECT_EQ(onDisk.adsCard, cards);
        EXPECT_EQ(onDisk.statistics.adsCnt, count);
        EXPECT_EQ(text("Setting.cntText"), fmt::format("今日已看广告次数:{}/13", count));
    }
    // This counts the videos that paid contribution, 5 of them, and not the 15 points they gave.
    EXPECT_EQ(prefs().getInt("contribute"), 5);

    // Nothing is left to load a video for.
    EXPECT_EQ(offer("RewardedAdsButton.LoadRewardVideoAd").lock, "今日次数已用完");
    play();
    EXPECT_FALSE(videoIsOnScreen());
    EXPECT_FALSE(interactable("RewardedAdsButton.playAdsButton"));
    EXPECT_THAT(text("RewardedAdsButton.nextReward"), HasSubstr("已用完"));
    wait(24h);
    open("Setting");
    EXPECT_TRUE(offer("RewardedAdsButton.LoadRewardVideoAd").open());
}

TEST_F(Videos, LoadingWaitsForTheServiceAndEachLoadGivesOneShowing) {
    call("RewardedAdsButton.LoadRewardVideoAd");
    // Pressed before the ad is ready, this must do nothing, and must not be remembered for when it
    // is.
    call("RewardedAdsButton.PlayRewardVideoAd");
    frames(1, 0.3f);
    EXPECT_FALSE(videoIsOnScreen());
    EXPECT_FALSE(interactable("RewardedAdsButton.playAdsButton"));
    EXPECT_EQ(offer("RewardedAdsButton.PlayRewardVideoAd").terms, "加载后可观看");
    frames(1, 0.3f);
    EXPECT_TRUE(interactable("RewardedAdsButton.playAdsButton"));
    EXPECT_EQ(offer("RewardedAdsButton.PlayRewardVideoAd").terms, "看完即可领取");

    call("RewardedAdsButton.PlayRewardVideoAd");
    EXPECT_FALSE(interactable("RewardedAdsButton.playAdsButton"));
    EXPECT_EQ(offer("RewardedAdsButton.PlayRewardVideoAd").terms, "加载后可观看");
    EXPECT_EQ(text("AdVideo.countdown"), "还剩5秒");
    // Six seconds outlast the countdown of five.
    frames(6, 1);
    EXPECT_EQ(text("AdVideo.countdown"), "播放完毕");
    EXPECT_EQ(base().diamond, 0) << "it pays on closing, not on ending";
    call("AdVideo.close");

    // The one load is used up, so no second video opens, and closing when none is open must not
    // pay again.
    call("RewardedAdsButton.PlayRewardVideoAd");
    EXPECT_FALSE(videoIsOnScreen());
    call("AdVideo.close");
    EXPECT_EQ(base().diamond, 900);
}

TEST_F(Videos, EveryWayOfClosingPaysOnceAndAtOnce) {
    for (int count = 0; const char* way : {"AdVideo.close", "Panels.back", "Panels.home", "Panels.Hero"}) {
        SCOPED_TRACE(way);
        // Some of these ways leave the settings panel, so each round opens it anew.
        open("Setting");
        play();
        ASSERT_TRUE(videoIsOnScreen());
        call(way);
        EXPECT_FALSE(videoIsOnScreen());
        // The total grows by 900 a round and no frame runs before the check, so a double or a
        // delayed payment fails in the round that caused it.
        EXPECT_EQ(base().diamond, 900 * ++count);
    }
}

TEST_F(Videos, LoadingAnotherTakesThePlayingVideoAwayUnpaid) {
    play();
    load();
    EXPECT_FALSE(videoIsOnScreen());
    EXPECT_EQ(base().diamond, 0);
}

TEST_F(Videos, ThePanelOffersANewDayWhenItIsOpenedOnOneOrIsOpenAsItBegins) {
    open("Setting");
    watch(6);
    restart(1h);
    open("Setting");
    EXPECT_EQ(text("Setting.cntText"), "今日已看广告次数:6/10");

    wait(24h);
    // The open panel notices the new day by itself, and needs a frame to do so.
    frames(1);
    EXPECT_EQ(text("Setting.cntText"), "今日已看广告次数:0/10");
    EXPECT_EQ(prefs().getString("beforeAdsDate"), now().text());
    watch();
    // The first day gave 5 * 3 = 15, its sixth video a card instead, and the first video of the
    // new day adds 3.
    EXPECT_EQ(base().contribute, 18);

    call("Panels.home");
    wait(24h);
    // With the panel closed, this video still counts towards the old day, as its second. It pays
    // 3, and the one after the renewal 3 more: 18 + 3 + 3 = 24.
    watch();
    EXPECT_EQ(text("Setting.cntText"), "今日已看广告次数:2/10") << "midnight alone changes nothing";
    open("Setting");
    EXPECT_EQ(text("Setting.cntText"), "今日已看广告次数:0/10");
    watch();
    EXPECT_EQ(base().contribute, 24);
}

TEST_F(Videos, OneThatPlaysAcrossMidnightStillPays) {
    play();
    wait(24h);
    // The day is renewed between the showing and the payment. Whichever of these two calls ends
    // the video, the reward must come to 900, once.
    call("Panels.Setting");
    call("AdVideo.close");
    EXPECT_EQ(base().diamond, 900);
}

TEST_F(Videos, WithoutAdsTheRewardNeedsOneLoadAndKeepsItsLimit) {
    player().isNoAds = true;
    open("Setting");
    frames(1, 0.3f);
    EXPECT_TRUE(interactable("RewardedAdsButton.playAdsButton"));
    call("RewardedAdsButton.PlayRewardVideoAd");
    EXPECT_EQ(base().diamond, 0);

    call("RewardedAdsButton.LoadRewardVideoAd");
    // One load serves all the presses, but only ten of the twelve pay: 10 * 900 = 9000.
    for (int i = 0; i < 12; ++i) call("RewardedAdsButton.PlayRewardVideoAd");
    EXPECT_EQ(base().diamond, 9000);
    EXPECT_FALSE(videoIsOnScreen());
    EXPECT_TRUE(interactable("RewardedAdsButton.playAdsButton"));
}

TEST_F(Videos, TheResetVideoReturnsThePointsAndNothingElse) {
    base().STRx = 30;
    base().INTx = 12;
    // The day's ten rewarded videos are used up, yet the reset must still play, and it leaves this
    // count at 10.
    prefs().set("adsCnt", 10);
    open("Hero");
    EXPECT_FALSE(interactable("PlayerADD.bt2"));
    load("RewardResetAdd");
    EXPECT_TRUE(interactable("PlayerADD.bt2"));
    call("RewardResetAdd.PlayRewardVideoAd");
    EXPECT_FALSE(interactable("RewardResetAdd.playAdsButton"));
    EXPECT_EQ(base().pointLeft, 0);

    call("AdVideo.close");
    EXPECT_EQ(text("PlayerAttributePanel.pointLeftText"), "剩余点数:42");
    // The 30 + 12 points are back in the running game, while the save still holds 0.
    EXPECT_EQ(saved().playerData.pointLeft, 0);
    EXPECT_EQ(player().statistics.adsCnt, 0);
    EXPECT_EQ(prefs().getInt("adsCnt"), 10);
}

TEST_F(Videos, WithoutAdsTheResetNeedsNeitherServiceNorLoad) {
    player().isNoAds = true;
    base().AGIx = 7;
    open("Hero");
    EXPECT_TRUE(interactable("PlayerADD.bt2"));
    // No frame has run since the panel opened and nothing was loaded; the reset works at once.
    call("RewardResetAdd.PlayRewardVideoAd");
    EXPECT_EQ(base().pointLeft, 7);
}

TEST_F(Videos, DecliningAdsKeepsBothResetButtonsOffWhicheverComponentStartsFirst) {
    call("LookAdsChoice.no");
    // Having declined must win even over the right to rewards without ads, which alone would
    // enable the second button.
    player().isNoAds = true;
    for (const char* first : {"PlayerADD.reSet", "RewardResetAdd.getAdsReward"}) {
        SCOPED_TRACE(first);
        restart();
        call(first);
        open("Hero");
        EXPECT_FALSE(interactable("PlayerADD.bt1"));
        EXPECT_FALSE(interactable("PlayerADD.bt2"));
    }
}

TEST_F(Videos, TheBannerDoesNotWaitForTheServiceAndGoesWithItsAd) {
    // This load is asked for before the service is ready and is lost, not held back as a video's
    // would be; only the second try shows the strip.
    play("BannerAds");
    EXPECT_FALSE(shown("AdBanner.strip")) << "the load came too early";
    play("BannerAds");
    EXPECT_TRUE(shown("AdBanner.strip"));
    load("BannerAds");
    EXPECT_FALSE(shown("AdBanner.strip"));
}

}  // namespace yunjie::test
