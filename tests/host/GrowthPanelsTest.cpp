/*
 * Drives the rebirth and star panels by tapping named buttons, then checks the player's record and
 * the text on screen. Each test calls startPlaying first, then writes levels, points or diamonds
 * straight into the record, so that a late feature can be reached without playing up to it.
 */
#include "host/WindowTest.h"

namespace yunjie::test {

using GrowthPanels = WindowTest;

TEST_F(GrowthPanels, ARebirthWarnsOfFreePointsTakesASecondTapAndReturnsToTheFight) {
    startPlaying();
    Data::PlayerData& base = player().playerData;
    base.level = 100;
    base.pointLeft = 1;
    tap("Panels.Hero");
    tap("Reincarnation.check");
    EXPECT_THAT(screenText(), HasSubstr("你还剩1点"));
    tap("Panels.Reincarnation");
    tap("Reincarnation.transmigration");
    // The first tap must leave the count alone; the second carries out the rebirth.
    EXPECT_EQ(base.reincarnationCnt, 0);
    tap("Reincarnation.transmigration");
    EXPECT_EQ(base.reincarnationCnt, 1);
    EXPECT_TRUE(button("Maps.nextMap"));

    base.level = 100'000;
    base.reincarnationCnt = 1000;
    tap("Panels.Hero");
    tap("Reincarnation.check");
    // The loop value is the count expected after each tap: still 0 after the first, 1 after the
    // second.
    for (const int grandRebirths : {0, 1}) {
        tap("Reincarnation.daMengQianQiu");
        EXPECT_EQ(player().daMengCiShu, grandRebirths);
    }
}

TEST_F(GrowthPanels, AStarIsPickedAndResetByTappingInEitherSet) {
    startPlaying();
    player().playerData.reincarnationCnt = 8;
    player().playerData.diamond = 20'000;
    player().sevenStar2Have = true;
    tap("Panels.Hero");
    tap("Panels.SevenStar");
    const std::array<std::string, 3> sets[] = {
        {"SevenStar.choiceSevenStarScene", "SevenStar.choiceSevenStar3", "SevenStarPanel.reSetSevenStar"},
        {"SevenStar.choiceSevenStar2Scene", "SevenStar.choiceSeven2Star3", "SevenStarPanel.reSetSevenStar2"},
    };
    for (const auto& [entry, pick, reset] : sets) {
        tap(entry);
        tap(pick);
        tap(pick);
        EXPECT_THAT(screenText(), HasSubstr("武曲星0级"));
        tap(reset);
        tap(reset);
        EXPECT_TRUE(button(pick));
        tap("Panels.back");
    }
    // The 20,000 diamonds set at the start are used up exactly over the two passes.
    EXPECT_EQ(player().playerData.diamond, 0);
}

}  // namespace yunjie::test
