// The race for the master's seat: each challenger has a row of progress points (进度).
#pragma once

#include <string>

#include "platform/engine/Task.h"

namespace yunjie::SeatRace {

constexpr int leastGain = 5, mostGain = 7, goal = 100;

/// The leaders, one a line, as markup.
Task<std::string> standings();

/// Adds the points of a won challenge. Whoever reaches the goal takes the master's seat, and the race starts again for
/// everybody. False for a player whom the operator has marked; throws if the store does not take the points.
Task<bool> advance();

}  // namespace yunjie::SeatRace
