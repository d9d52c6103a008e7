// The time of day from a public time server. The game itself goes by the device's clock and never asks.
#pragma once

#include <chrono>

namespace yunjie::GetStandTime {

/// What the clocks of UTC+8 show. Blocks; throws when no server gives a time.
std::chrono::local_seconds DataStandardTime();

}  // namespace yunjie::GetStandTime
