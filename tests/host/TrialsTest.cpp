/*
 * Plays the endless domain and three daily prizes by tapping through the tabs as a player does.
 * Both tests start a fresh game, and since tap throws when a button is missing or dimmed, each
 * step also proves that the way there is open.
 */
#include "host/WindowTest.h"

namespace yunjie::test {

using Trials = WindowTest;

TEST_F(Trials, TheEndlessDomainIsEnteredAndStoppedByTapping) {
    startPlaying();
    tap("Panels.Challenges");
    tap("Panels.EndlessMagicDomain");
    tap("EndlessMagicDomain.initEndless");
    EXPECT_FALSE(button("EndlessMagicDomain.initEndless"));
    run("frames 65");
    EXPECT_EQ(run("get EndlessMagicDomain.monsterData.maxHP").toInteger(), 10'000'000);
    tap("EndlessMagicDomain.stopForce");
    EXPECT_THAT(screenText(), HasSubstr("十分遗憾止步于1层幻域"));
}

TEST_F(Trials, TheDailyPrizesAreCollectedByTapping) {
    startPlaying();
    player().playerData.reincarnationCnt = 15;
    player().playerData.STR = 60'000;
    for (const auto& [tab, tile, action] : {std::tuple("Panels.Challenges", "LimitRecCnt.sky", "WorldBoss.fight"),
                                            {"Panels.More", "Panels.Sign", "Sign.OnSignClick"},
                                            {"Panels.More", "Panels.DigStone", "DigStone.digStone"}}) {
        // Read anew in each round, because the prizes add up in one running game.
        const Int64 before = player().playerData.diamond;
        for (const char* step : {tab, tile, action}) tap(step);
        EXPECT_GT(player().playerData.diamond, before) << action;
    }
}

}  // namespace yunjie::test
