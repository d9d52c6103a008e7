/*
 * Drives the settings panel and its neighbours through the engine, calling components by name and
 * reading back their texts, visibility and stored preferences. The state of the player is set
 * directly on the record, and the panel is opened afterwards, since opening is what makes it show
 * the new state.
 */
#include "support/GameTest.h"

namespace yunjie::test {

using SettingsPanel = GameTest;

TEST_F(SettingsPanel, TheAdsQuestionComesAtEachStartUntilItIsAnswered) {
    restart();
    EXPECT_TRUE(shown("LookAdsChoice.obj"));
    // The second round answers although the question is no longer on screen, so "no" has to
    // overwrite the stored 3 with 4.
    for (const auto& [answer, stored, willing] : {std::tuple{"yes", 3, true}, {"no", 4, false}}) {
        call(std::string("LookAdsChoice.") + answer);
        EXPECT_FALSE(shown("LookAdsChoice.obj"));
        restart();
        EXPECT_FALSE(shown("LookAdsChoice.obj"));
        EXPECT_EQ(prefs().getInt("lookAds"), stored);
        EXPECT_EQ(player().isLookAds, willing);
    }
}

TEST_F(SettingsPanel, OnlyAnOrdinaryRecordThatDeclinedLosesTheAdControls) {
    // Both conditions are needed to lose the controls: type "1" keeps them when willing, and "pm"
    // keeps them even after declining.
    for (const auto& [vipType, willing, offered] :
         {std::tuple{"1", false, false}, {"1", true, true}, {"pm", false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", vipType, willing));
        player().vipType = vipType;
        player().isLookAds = willing;
        open("Setting");
        EXPECT_EQ(text("Setting.cntText"), offered ? "今日已看广告次数:0/10" : "");
        EXPECT_EQ(text("Setting.sayText").empty(), !offered);
        EXPECT_EQ(shown("Setting.jiazai"), offered);
        EXPECT_EQ(shown("Setting.guankan"), offered);
    }
}

TEST_F(SettingsPanel, TheCloudSaveOpensWithTheFirstRebirthWithoutARestart) {
    open("Setting");
    EXPECT_FALSE(interactable("Setting.yunButton"));
    base().reincarnationCnt = 1;
    // Opening again is enough to look at the rebirth count anew; the button was off at the first
    // opening.
    open("Setting");
    EXPECT_TRUE(interactable("Setting.yunButton"));
}

TEST_F(SettingsPanel, TheToggleSilencesTheFightUntilItIsPressedAgain) {
    EXPECT_EQ(text("Voice.bt"), "音效:开");
    call("Voice.setVoice");
    open("Setting");
    // The same 150 frames do make sounds once the toggle is pressed again, so a count of 0 here
    // means silence and not a fight that had nothing to play.
    frames(150);
    EXPECT_EQ(text("Voice.bt"), "音效:关");
    EXPECT_EQ(speaker.played, 0);

    call("Voice.setVoice");
    frames(150);
    EXPECT_EQ(text("Voice.bt"), "音效:开");
    EXPECT_GT(speaker.played, 0);
}

}  // namespace yunjie::test
