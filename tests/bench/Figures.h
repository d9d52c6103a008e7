// The figures that ./bench prints beside their targets.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace yunjie::bench {

void reportAtMost(const std::string& what, double measured, double target, const std::string& unit);
void reportAtLeast(const std::string& what, double measured, double target, const std::string& unit);

/// A figure without a target of its own.
void report(const std::string& what, double measured, const std::string& unit);

void printFigures();

double secondsFor(auto&& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

/// Runs the benchmark's loop, and gives the mean seconds of one round.
double meanSeconds(benchmark::State& state, auto&& round) {
    const double total = secondsFor([&] {
        for (auto _ : state) round();
    });
    return total / static_cast<double>(state.iterations());
}

}  // namespace yunjie::bench
