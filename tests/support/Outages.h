// Takes the store down at each step of a task in turn.
#pragma once

#include <functional>
#include <string_view>

#include "support/Headless.h"

namespace yunjie::test {

/// Runs an action once for each store call that it makes, with the store down from that call on. If the store is to
/// act on its first failure, it does so in every run: that call is carried out, and only its answer is lost. Every run
/// begins in a newly launched game with the record, stored settings and rows as they are now, and with the action's
/// panel open. `check` follows each run, with the store up again and what was pending settled, and is told how many
/// calls went through. The game is left as the last check left it.
void failAtEachStep(Headless& game, std::string_view action, const std::function<void(int callsDone)>& check,
                    int row = -1);

}  // namespace yunjie::test
