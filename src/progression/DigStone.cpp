/*
 * Lets the player dig a limited number of times a day, with yields set by the richest seam in
 * reach. `start` takes the date and readies the day's count; `digStone` then checks the offer,
 * pays, redraws the seams, counts the dig and saves. The dig is booked under the date that
 * `refreshCnt` took, not under the moment of digging.
 */
#include "progression/DigStone.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {
namespace {

constexpr int freeDigs = 5;

/// From `least` to `most`, both included.
struct Yield {
    // Left at 0, it means that the seam has none of this.
    int least = 0, most = 0;

    /// A yield that cannot vary still takes its draw; one that is not there takes none.
    int draw() const { return most > 0 ? dice().integer(least, most + 1) : 0; }

    std::string text() const {
        return most == 0 ? "无" : least == most ? toText(most) : fmt::format("{}~{}", least, most);
    }
};

struct Seam {
    /// It takes an attribute sum above this.
    Int64 above;
    Yield stones, crystals, diamonds;
};

// Must stay in rising order of `above`: `richestSeamInReach` keeps the last match, and
// `poorestSeam` reads the first entry.
constexpr Seam seams[] = {
    {50'000, {5, 7}, {}, {800, 1199}},
    {320'000, {8, 13}, {}, {2200, 2999}},
    {1'500'000, {20, 27}, {1, 1}, {4000, 4799}},
    {4'000'000, {30, 34}, {3, 3}, {6000, 7199}},
    {12'000'000, {70, 79}, {9, 11}, {9000, 11'999}},
    {25'000'000, {150, 179}, {20, 22}, {13'000, 14'999}},
};

/// Null for a player who is too weak for any.
const Seam* richestSeamInReach() {
    const Seam* richest = nullptr;
    for (const Seam& seam : seams) {
        // An attribute sum of 320,000 still digs the first seam, and 320,001 the second.
        if (player().playerData.attributeSum() > seam.above) richest = &seam;
    }
    return richest;
}

/// Pays one dig, and says what it brought.
std::string mine(const Seam& seam) {
    // Separate statements fix the order of the draws, which scripted fractions depend on. The
    // first seam takes two draws, having no crystals; the third takes three, although its crystals
    // are always 1.
    const int stones = seam.stones.draw();
    const int crystals = seam.crystals.draw();
    const int diamonds = seam.diamonds.draw();
    player().starStone += stones;
    player().starCrystal += crystals;
    player().playerData.diamond += diamonds;
    return crystals > 0 ? fmt::format("获得星石x{},星晶x{},钻石x{}", stones, crystals, diamonds)
                        : fmt::format("获得星石x{},钻石x{}", stones, diamonds);
}

}  // namespace

Int64 DigStone::digsPerDay() { return player().starDigCnt + freeDigs; }

Int64 DigStone::poorestSeam() { return seams[0].above; }

void DigStone::start() {
    refreshCnt();
    refreshPanel();
}

void DigStone::refreshCnt() {
    today = now();
    digs.resetOnNewDay(today);
}

void DigStone::refreshPanel() { sayText.text = fmt::format("今日已挖矿{}/{}", digs.count(), digsPerDay()); }

Offer DigStone::digStoneOffer() {
    const Int64 left = digsPerDay() - digs.count();
    return Offer{.terms = fmt::format("今日还能挖{}次", left)}.unless(left > 0, "今日次数已用完",
                                                                      "今天已经挖累了,明天再来");
}

void DigStone::digStone() {
    if (const Offer offer = digStoneOffer(); !offer.open()) {
        sayText.text = offer.answer;
        return;
    }
    // A player too weak for any seam is paid nothing, but the dig still counts. The result takes
    // the place of the day's count in the label.
    const Seam* seam = richestSeamInReach();
    sayText.text = seam ? mine(*seam) : fmt::format("属性不足{}获得了寂寞", poorestSeam());
    showSeams();
    digs.record(digs.count() + 1, today);
    // Comes last, when both the payment and the count have changed.
    save();
}

void DigStone::showSeams() {
    seamRows.clear();
    for (const Seam& seam : seams) {
        // The mark compares addresses, which works because `richestSeamInReach` points into this
        // same table. Its null for a weak player matches no row.
        seamRows.push_back({.needs = {fmt::format("超过{}万", seam.above / 10'000)},
                            .stones = {seam.stones.text()},
                            .crystals = {seam.crystals.text()},
                            .diamonds = {seam.diamonds.text()},
                            .current = {&seam == richestSeamInReach()}});
    }
}

}  // namespace yunjie
