// Records that tests and benchmarks share.
#pragma once

#include <cstddef>

namespace yunjie::test {

/// Fills the running game's bag with real drops of both towers, and gives it the room.
void fillBag(std::size_t pieces);

/// Makes the running game's record a late one: 19 monsters a fight, 2,400 pieces and numbers of up to 19 digits.
void makeLateGame();

}  // namespace yunjie::test
