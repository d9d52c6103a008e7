#pragma once

namespace yunjie {

/// What the operator writes in place of a cheat's floor, or of a cheat's points in the race.
constexpr int cheatMarker = -1;

}  // namespace yunjie
