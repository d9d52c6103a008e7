/*
 * Turns one fraction per draw, scripted or generated, into a real or an integer.
 */
#include "platform/services/Random.h"

#include <algorithm>

#include "platform/engine/Numbers.h"

namespace yunjie {

float Random::real(float low, float high) {
    return static_cast<float>(low + fraction() * (static_cast<double>(high) - low));
}

int Random::integer(int low, int end) {
    // Counted in 64 bits, since the width of an `int` range can exceed an `int`. An empty or
    // reversed range counts as 1 and gives `low`, and a scripted fraction of 1 is held to `end` -
    // 1.
    const std::int64_t count = std::max<std::int64_t>(Int64(end) - low, 1);
    const Int64 offset = toInt64(fraction() * static_cast<double>(count));
    return static_cast<int>(low + std::min<std::int64_t>(offset, count - 1));
}

double Random::fraction() {
    if (!scripted.empty()) {
        const double next = scripted.front();
        scripted.pop_front();
        return next;
    }
    // SplitMix64: the same sequence from the same seed, whatever the standard library.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace yunjie
