// The rules alone, without a window.
#include "bench/Figures.h"
#include "combat/Blows.h"
#include "combat/CalculateOfflineEarnings.h"
#include "combat/Fight.h"
#include "core/SaveFormat.h"
#include "support/Headless.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace yunjie::bench {
namespace {

using namespace std::chrono_literals;

void saveOf2400Pieces(benchmark::State& state) {
    test::Headless game;
    game.launch();
    test::fillBag(2400);
    const test::TempFolder folder;
    DiskFiles disk(folder.path);
    // The save step's own work, on a real disk: a copy of the record, encoded, written and synced.
    const double seconds = meanSeconds(state, [&] {
        Data::SystemData root;
        root.playerSaveDataList.push_back(player());
        disk.replace("save", encodeSave(root));
    });
    reportAtMost("Saving 2,400 pieces", seconds * 1e3, 8, "ms");
    reportAtMost("A save of 2,400 pieces", static_cast<double>(disk.read("save")->size()) / 1e3, 100, "KB");
}
BENCHMARK(saveOf2400Pieces)->UseRealTime();

void offlineFights(benchmark::State& state) {
    test::Headless game;
    game.launch();
    player().playerData.maxExp = 12'345;
    game.wait(48h);
    const double seconds = meanSeconds(state, [] {
        player().playerData.getEquiCntForOffline = 0;
        CalculateOfflineEarnings::single->calOfflineTimeGet();
    });
    reportAtMost("86,400 offline fights", seconds * 1e3, 5, "ms");
}
BENCHMARK(offlineFights);

void fightingFrame(benchmark::State& state) {
    test::Headless game;
    game.launch();
    player().stageRecord = 19;
    player().progressRecord = 20;
    player().sevenStar = Star::tanLang;
    player().sevenStar2 = Star::shangSheng;
    player().sevenStarLv = 30;
    // Neither side can fall, so the fight never pauses; the hero swings in every frame.
    player().playerData = {.maxHP = Int64::highest / 2, .attackInterval = 0};
    game.frames(2, 1.2f);
    const double seconds = meanSeconds(state, [&] { game.frames(1); });
    if (Fight::single->monsters.size() != 19) state.SkipWithError("the fight has ended");
    reportAtMost("The rules of a frame: 19 monsters, a swing in each", seconds * 1e6, 20, "us");
}
BENCHMARK(fightingFrame)->Iterations(300'000);

void logLine(benchmark::State& state) {
    test::Headless game;
    game.launch();
    // The log holds about 220 such lines. Timed apart: the first 50 after it was emptied, and the last 50.
    FightLog log;
    const auto secondsForLines = [&](int count) {
        return secondsFor([&] {
            for (int line = 0; line < count; ++line) logPlayerHit(log, 123'456, false);
        });
    };
    double whenEmpty = 0, whenFull = 0;
    for (auto _ : state) {
        log.clear();
        whenEmpty += secondsForLines(50);
        secondsForLines(120);
        whenFull += secondsForLines(50);
    }
    reportAtMost("A line into a full log, against an empty one", whenFull / whenEmpty, 1.1, "x");
}
BENCHMARK(logLine);

}  // namespace
}  // namespace yunjie::bench
