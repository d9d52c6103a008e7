/*
 * Taps through the videos, the banner and the settings in a running game, then checks the screen's
 * texts and the player's record. The helpers cover the steps that the tests share; loadAndPlay
 * leaves what it played open, so closing it is up to the test. The first test answers the opening
 * questions by hand from a fresh start, while the others get past them with startWillingToWatch.
 */
#include <QRect>

#include "host/WindowTest.h"

namespace yunjie::test {

class Ads : public WindowTest {
protected:
    void openSettings() {
        tap("Panels.More");
        tap("Panels.Setting");
    }

    void loadAndPlay(const std::string& component) {
        tap(component + ".LoadRewardVideoAd");
        // Loading goes on over the following frames, so playing has to wait for them.
        run("frames 25");
        tap(component + ".PlayRewardVideoAd");
    }

    void startWillingToWatch() {
        startPlaying();
        run("call LookAdsChoice.yes");
        run("frames 10");
    }
};

TEST_F(Ads, ADayOfVideosPaysStopsAtTheLimitAndStaysStoppedAfterARestart) {
    run("start tester");
    EXPECT_FALSE(button("LookAdsChoice.yes")) << "the name is asked first";
    tap("NickName.later");
    tap("LookAdsChoice.yes");
    openSettings();
    for (int video = 0; video < 10; ++video) {
        loadAndPlay("RewardedAdsButton");
        tap("AdVideo.close");
    }
    // The same checks run twice, before and after a restart. A limit held only in memory would
    // pass the first round and fail the second.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            run("stop");
            startPlaying();
            openSettings();
        }
        EXPECT_FALSE(button("RewardedAdsButton.PlayRewardVideoAd").value()["interactable"].toBool());
        const QJsonObject load = button("RewardedAdsButton.LoadRewardVideoAd").value();
        EXPECT_FALSE(load["interactable"].toBool());
        EXPECT_THAT(load["text"].toString().toStdString(), HasSubstr("今日次数已用完"));
        // These calls reach the actions without their dimmed buttons, so the actions themselves
        // must refuse and leave the totals below as they were.
        for (const char* command :
             {"call RewardedAdsButton.LoadRewardVideoAd", "frames 25", "call RewardedAdsButton.PlayRewardVideoAd"})
            run(command);
        EXPECT_FALSE(button("AdVideo.close"));
        EXPECT_THAT(screenText(), HasSubstr("今日已看广告次数:10/10"));
        EXPECT_EQ(player().playerData.diamond, 9000);
        EXPECT_EQ(player().playerData.contribute, 15);
        EXPECT_EQ(player().adsCard, 5);
    }
}

TEST_F(Ads, PointsAreResetByTappingWhileTheFightGoesOn) {
    startWillingToWatch();
    player().playerData.CONx = 500;
    tap("Panels.Hero");
    loadAndPlay("RewardResetAdd");
    const std::string damageBefore = player().statistics.toMonsterDmg.str();
    // The video is still open during these frames, so a changed damage total shows that the fight
    // runs on behind it.
    run("frames 150");
    EXPECT_NE(player().statistics.toMonsterDmg.str(), damageBefore);
    tap("AdVideo.close");
    EXPECT_EQ(player().playerData.CONx, 0);
}

TEST_F(Ads, TheSettingsLeadToTheCloudSaveOnceRebornAndWarnBeforeLoggingOut) {
    startWillingToWatch();
    openSettings();
    EXPECT_THROW(tap("Panels.CloudSave"), std::runtime_error);
    EXPECT_THAT(screenText(), HasSubstr("首次转生后开启"));

    player().playerData.reincarnationCnt = 1;
    openSettings();
    tap("Panels.CloudSave");
    EXPECT_TRUE(button("CloudSave.cloudSave"));
    tap("Panels.back");

    // One tap only: the warning says that a second one logs out and closes the game.
    tap("LogOut.logOut");
    EXPECT_THAT(screenText(), HasSubstr("再点一次：退出登录并关闭游戏"));
}

TEST_F(Ads, TheBannerCoversNoButtonOfTheHomeScreen) {
    const auto homeButtons = [&] {
        tap("Panels.home");
        std::map<QString, QRect> areas;
        // Entries without an action are no buttons and are skipped.
        for (const QJsonValue entry : run("screen").toArray()) {
            if (entry["action"].isUndefined()) continue;
            areas[entry["action"].toString()] = {entry["x"].toInt(), entry["y"].toInt(), entry["width"].toInt(),
                                                 entry["height"].toInt()};
        }
        return areas;
    };
    startWillingToWatch();
    const auto without = homeButtons();
    openSettings();
    loadAndPlay("BannerAds");

    const auto with = homeButtons();
    for (const auto& [action, area] : without) {
        EXPECT_EQ(with.at(action).size(), area.size()) << action.toStdString();
        // QRect's bottom is top + height - 1: a close button at 0 with height 40 ends at 39, so a
        // home button may start at 40. Buttons may move down but not shrink, and at() throws if
        // one is gone.
        EXPECT_GT(with.at(action).top(), with.at("AdBanner.close").bottom()) << action.toStdString();
    }
    tap("AdBanner.close");
    EXPECT_EQ(homeButtons(), without);
}

}  // namespace yunjie::test
