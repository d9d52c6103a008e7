#include "support/Outages.h"

#include <gtest/gtest.h>

namespace yunjie::test {

void failAtEachStep(Headless& game, std::string_view action, const std::function<void(int callsDone)>& check, int row) {
    const auto record = player();
    const auto files = game.disk.contents;
    const auto rows = game.store.classes;
    const auto storedFiles = game.store.storedFiles;
    const auto component = action.substr(0, action.find('.'));
    const bool answersGetLost = std::exchange(game.store.actsOnTheFirstFailure, false);

    // Gives the number of calls that went through.
    const auto runWith = [&](int calls) {
        game.kill();
        game.disk.contents = files;
        game.store.classes = rows;
        game.store.storedFiles = storedFiles;
        game.launch();
        player() = record;
        EXPECT_TRUE(game.open(component));
        game.store.callsLeft = calls;
        game.store.actsOnTheFirstFailure = answersGetLost;
        game.call(action, row);
        const int done = calls - std::exchange(game.store.callsLeft, -1);
        game.store.actsOnTheFirstFailure = false;
        // As when the store answers again.
        game.call("Journal.settleAll");
        return done;
    };

    constexpr int plenty = 1000;
    const int steps = runWith(plenty);
    EXPECT_GT(steps, 0) << action << " never reached the store";
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(fmt::format("{} with the store down after {} of {} calls", action, step, steps));
        runWith(step);
        check(step);
    }
}

}  // namespace yunjie::test
