/*
 * Collects the benchmarks' figures as formatted rows and prints them as one table at the end. Each
 * reporting function turns its numbers into text and hands the row to record, which keeps one row
 * for each description. The list is shared and has no lock, so reports must come from one thread
 * at a time.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace yunjie::bench {
namespace {

struct Figure {
    std::string what, measured, target, verdict;
};

std::vector<Figure> figures;

std::string amount(double value, const std::string& unit) {
    // Keeps about three digits: 8.234 gives 8.23, 45.67 gives 45.7 and 123.4 gives 123.
    return fmt::format("{:.{}f} {}", value, value < 10 ? 2 : value < 100 ? 1 : 0, unit);
}

// A benchmark is run several times while it finds its length; the last run is the one that counts.
void record(const Figure& figure) {
    // A repeated figure is replaced in its place, so rows stay in the order of their first report.
    const auto earlier = std::ranges::find(figures, figure.what, &Figure::what);
    (earlier == figures.end() ? figures.emplace_back() : *earlier) = figure;
}

}  // namespace

void reportAtMost(const std::string& what, double measured, double target, const std::string& unit) {
    // The verdict compares the unrounded value: 8.001 against 8 prints as 8.00 and is still
    // MISSED.
    record({what, amount(measured, unit), fmt::format("<= {} {}", target, unit), measured <= target ? "ok" : "MISSED"});
}

void reportAtLeast(const std::string& what, double measured, double target, const std::string& unit) {
    record({what, amount(measured, unit), fmt::format(">= {} {}", target, unit), measured >= target ? "ok" : "MISSED"});
}

void report(const std::string& what, double measured, const std::string& unit) {
    record({what, amount(measured, unit)});
}

void printFigures() {
    constexpr auto line = "{:<68} {:>12}  {:<14} {}\n";
    fmt::print("\n");
    fmt::print(line, "Figure", "Measured", "Target", "");
    for (const Figure& figure : figures) fmt::print(line, figure.what, figure.measured, figure.target, figure.verdict);
}

}  // namespace yunjie::bench
