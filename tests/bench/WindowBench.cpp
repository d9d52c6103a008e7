// The real program in a real window, watched from outside.
#include <algorithm>
#include <filesystem>
#include <thread>

#include "bench/Figures.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "playtest/Driver.h"
#include "playtest/FullDisk.h"
#include "playtest/GameProcess.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace yunjie::bench {
namespace {

using namespace std::chrono_literals;
using playtest::Driver;
using playtest::GameProcess;

/// The data folder of a returning player, who left `away` ago with the record that `arrange` made.
struct PlayedFolder : test::TempFolder {
    // Plays a short session through the driver. The clock is set back before the start, so that a
    // program started later on the real clock finds a gap of `away`. Then `arrange` changes the
    // running game's record, and the stop ends the session before anyone else uses the folder.
    explicit PlayedFolder(const std::function<void(Driver&)>& arrange, DateTime::Span away = 1min) {
        setLogSink([](std::string_view) {});
        Driver driver({.dataFolder = path});
        driver.run("clock " + (SystemClock().now() - away).text());
        for (const auto* command : {"start bench", "set prefs.modifyNameCnt 3", "set prefs.lookAds 4"})
            driver.run(command);
        arrange(driver);
        driver.run("stop");
    }

    QStringList option() const { return {"--data", QString::fromStdString(path)}; }
};

// secondsOnScreen runs from the first frame to the request to quit, so it includes the warm-up,
// while percentOfACore covers only the watched time.
struct Usage {
    double percentOfACore, megabytes, secondsOnScreen;
};

/// A program that runs the game, and what the figures call its window.
struct Window {
    const char* program;
    std::string name;
    /// What the bench's own window does beside the game.
    QString twist = {};
    // Left empty except for the slow disk; windowBusiestFight takes a filled one as the sign to
    // report the saves too.
    QProcessEnvironment environment = {};

    // The twist has to come first and the folder last, as in `hero --data DIR`: bench-window reads
    // its first argument as the twist and its last as the folder.
    QStringList arguments(const PlayedFolder& folder) const {
        return twist.isEmpty() ? folder.option() : QStringList{twist} + folder.option();
    }
};

const Window onTheFight{"yunjie", "in a window"}, onTheHeroPage{"bench-window", "with the hero page open", "hero"};

/// Saves every 2.7 seconds, and every sync in the data folder takes half a second.
Window savingOnASlowDisk(const PlayedFolder& folder) {
    QProcessEnvironment slow;
    slow.insert("LD_PRELOAD", PROGRAM_FOLDER "/libslow-sync.so");
    // The preloaded library compares this with the start of the path that /proc/self/fd resolves
    // to. A path through a symbolic link would never match, and no sync would be slowed.
    slow.insert("YUNJIE_SLOW_FOLDER", QString::fromStdString(std::filesystem::canonical(folder.path)));
    return {"bench-window", "and a slow disk", "saving", slow};
}

// Starts the program, waits for its first frame, lets it settle and then measures it. Throws if it
// ends with another status than expected, so a run that broke off yields no figures.
Usage watchTheGame(const PlayedFolder& folder, const Window& window, int expectedStatus = EXIT_SUCCESS) {
    constexpr auto warmUp = 4s, watched = 20s;
    GameProcess game(window.program, window.arguments(folder), "xcb", window.environment);
    game.waitForOutput(playtest::firstFrameLine);
    Usage usage{};
    usage.secondsOnScreen = secondsFor([&] {
        std::this_thread::sleep_for(warmUp);
        const double before = game.cpuSeconds();
        std::this_thread::sleep_for(watched);
        // Processor time used over the 20 watched seconds: 0.3 seconds of it give 1.5 percent of a
        // core.
        usage.percentOfACore = (game.cpuSeconds() - before) / watched.count() * 100;
        usage.megabytes = game.residentMegabytes();
        // Asked to quit inside the timed part but awaited outside it, so the shutdown does not
        // count as time on screen.
        game.terminate();
    });
    if (game.finish() != expectedStatus)
        throw std::runtime_error("the game ended with the wrong status " + window.name);
    return usage;
}

void windowOrdinaryFight(benchmark::State& state, const Window& window) {
    const PlayedFolder folder([](Driver&) {});
    for (auto _ : state) {
        const Usage usage = watchTheGame(folder, window);
        reportAtMost("The ordinary fight " + window.name + ": processor", usage.percentOfACore, 2, "%");
        reportAtMost("The ordinary fight " + window.name + ": memory", usage.megabytes, 100, "MB");
    }
}
BENCHMARK_CAPTURE(windowOrdinaryFight, home, onTheFight)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(windowOrdinaryFight, hero, onTheHeroPage)->Iterations(1)->UseRealTime();

void windowFullDisk(benchmark::State& state) {
    // One kind of monster and no luck, so that both games play the same fights. Each ends at one swing, and saves.
    const auto shortFights = [](Driver&) {
        player().progressRecord = 20;
        player().playerData = {
            .AD = 100'000'000'000, .maxHP = 100'000'000'000, .attackInterval = 1, .criticalRate = -1, .hitRate = 100};
    };
    const PlayedFolder working(shortFights), full(shortFights);
    // Comes after both folders are prepared, because preparing them writes a record.
    const playtest::FullDisk fullDisk(full.path);
    for (auto _ : state) {
        const double usual = watchTheGame(working, onTheFight).percentOfACore;
        // On the full disk the program must end with a failure; ending normally would throw. If
        // the working disk costs 2.0 percent and the full one 2.1, the ratio is 1.05.
        reportAtMost("Short fights on a full disk, against a working one: processor",
                     watchTheGame(full, onTheFight, EXIT_FAILURE).percentOfACore / usual, 1.1, "x");
    }
}
BENCHMARK(windowFullDisk)->Iterations(1)->UseRealTime();

// Takes a function instead of a Window, because the slow disk's window needs the path of a folder
// that is only created in here.
void windowBusiestFight(benchmark::State& state, Window (*window)(const PlayedFolder&)) {
    // One kind of monster and no luck: every swing deals the same, so the damage dealt counts the frames.
    Int64 swing;
    Int32 saves;
    const PlayedFolder folder([&](Driver& driver) {
        player().stageRecord = 19;
        player().progressRecord = 20;
        player().playerData = {
            .AD = 8'000'000, .maxHP = 100'000'000'000, .attackInterval = 0, .criticalRate = -1, .hitRate = 100};
        // Gets past the opening pause, so that there are monsters from which to work out a swing's
        // damage.
        driver.run("frames 2 1.2");
        swing = Const::playerDmg(false, Fight::single->playerData, Fight::single->monsters.at(0).monsterData);
        // Zeroed after those frames, so that the damage in the record is only what the watched
        // program deals. It would add up over several iterations, so the benchmark must keep to
        // one.
        player().statistics = {};
        saves = player().loginCnt;
    });
    const Window watched = window(folder);
    for (auto _ : state) {
        const Usage usage = watchTheGame(folder, watched);
        const auto record = decodeSave(DiskFiles(folder.path).read(saveFileName).value()).playerSaveDataList.front();
        // If a swing deals 8,000,000 and the record shows 11,520,000,000, there were 1,440 frames.
        // Over 24 seconds on screen, less the pause of 1.2 in which nobody swings, that is about
        // 63 a second.
        const double frames = std::stod(record.statistics.toMonsterDmg.str()) / toFloat(swing);
        constexpr double openingPause = 1.2;
        const std::string what = "A swing a frame at 19 monsters " + watched.name;
        reportAtMost(what + ": processor", usage.percentOfACore, 15, "%");
        reportAtLeast(what + ": frames", frames / (usage.secondsOnScreen - openingPause), 30, "/s");
        if (!watched.environment.isEmpty()) report(what + ": saves asked for", record.loginCnt.get() - saves, "");
    }
}
Window home(const PlayedFolder&) { return onTheFight; }
Window hero(const PlayedFolder&) { return onTheHeroPage; }
BENCHMARK_CAPTURE(windowBusiestFight, home, home)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(windowBusiestFight, hero, hero)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(windowBusiestFight, slowDisk, savingOnASlowDisk)->Iterations(1)->UseRealTime();

double secondsToDraw(const QString& program, const QStringList& arguments, const QByteArray& drawn) {
    // Declared outside the timed part, so that ending the process is not counted in the launch.
    std::optional<GameProcess> process;
    return secondsFor([&] { process.emplace(program, arguments, "xcb").waitForOutput(drawn); });
}

void launch(benchmark::State& state) {
    // The game is killed before its first save, so each launch finds the same 48 hours to pay for.
    const PlayedFolder folder([](Driver&) { test::makeLateGame(); }, 48h);
    std::vector<double> game, empty;
    // Game and empty window take turns, so a busy spell of the machine falls on both.
    for (auto _ : state) {
        game.push_back(secondsToDraw("yunjie", folder.option(), playtest::firstFrameLine));
        empty.push_back(secondsToDraw("empty-window", {}, "drawn"));
    }
    // Works on a copy, so the measurements keep their order. Of nine launches it takes the fifth
    // fastest, which a single slow one hardly moves.
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    reportAtMost("Launch to the first game frame: 2,400 pieces, 48 hours away", median(game) * 1e3, 500, "ms");
    reportAtMost("The same, against an empty Qt Quick window", median(game) / median(empty), 5, "x");
}
BENCHMARK(launch)->Iterations(9)->UseRealTime();

void aDayOfPlay(benchmark::State& state) {
    const PlayedFolder folder([](Driver&) {
        player().stageRecord = 19;
        player().progressRecord = 5;
        player().playerData = {.AD = 5'000'000, .maxHP = 100'000'000'000, .attackInterval = 0.3f};
    });
    GameProcess driver("playtest", folder.option());
    const auto run = [&](const QByteArray& command) {
        // Without this, the answer to the previous command would still be there and end the wait
        // at once.
        driver.output.clear();
        driver.write(command + "\n");
        driver.waitForOutput("\"ok\":true");
    };
    // Every frame is played and every pause saves. The window is drawn every 20 seconds, and a panel visited each hour.
    const auto playAnHour = [&] {
        // 180 times 600 frames are 108,000, an hour at 30 frames a second.
        for (int part = 0; part < 180; ++part) run("frames 600");
        for (const auto* command : {"open Equi", "open PlayerADD", "open Fight"}) run(command);
    };
    run("start bench");
    for (auto _ : state) {
        playAnHour();
        // Measured after a full hour, so that what is loaded once does not count as growth. From
        // 80 MB, a rise to 83 is 3.75 percent.
        const double afterOne = driver.residentMegabytes();
        for (int hour = 2; hour <= 24; ++hour) playAnHour();
        reportAtMost("Memory after 24 hours of play, over that after one",
                     (driver.residentMegabytes() / afterOne - 1) * 100, 5, "%");
    }
}
BENCHMARK(aDayOfPlay)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace yunjie::bench
