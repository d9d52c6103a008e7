#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace yunjie {

/// The one uniform generator. Every draw takes exactly one fraction, so a test can script a fight draw by draw.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` to `high`, both included.
    float real(float low, float high);

    /// From `low` to `end` - 1.
    int integer(int low, int end);

    /// A real draw from 0 to 100.
    float percent() { return real(0, 100); }

    /// Whether something with a chance of `rate` percent happens.
    bool chance(float rate) { return percent() < rate; }

    /// Makes the next draws use these fractions, each from 0 to 1. After them the generator goes on.
    void script(const std::vector<double>& fractions) { scripted.assign(fractions.begin(), fractions.end()); }
    std::size_t scriptedDrawsLeft() const { return scripted.size(); }

private:
    double fraction();

    std::uint64_t state;
    std::deque<double> scripted;
};

}  // namespace yunjie
