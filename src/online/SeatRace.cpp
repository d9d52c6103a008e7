#include "online/SeatRace.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "online/CheatMarker.h"
#include "online/Names.h"
#include "online/Seats.h"
#include "platform/services/Services.h"

namespace yunjie::SeatRace {
namespace {

const std::string progressClass = "TaZhuJinDu";
constexpr int listedLeaders = 100;

/// An unfit row counts as no progress.
Int32 pointsOf(const Row& row) { return row.hasNumber("JinDu") ? row.number("JinDu") : Int64(0); }

bool isMarked(const Row& row) { return pointsOf(row) == cheatMarker; }

Future<std::vector<Row>> findLeaders() {
    return cloud().find({.className = progressClass, .orderBy = "JinDu", .descending = true, .limit = listedLeaders});
}

CloudFields progressFields(const std::string& userId, Int64 points) {
    return {{"userId", userId}, {"userName", player().name.str()}, {"JinDu", points.get()}};
}

/// Page by page, the nearest rivals first. The operator's markers stay.
Task<> clearProgress() {
    for (bool more = true; more;) {
        std::vector<Row> page = co_await findLeaders();
        const bool full = std::ssize(page) == listedLeaders;
        std::erase_if(page, isMarked);
        for (const Row& row : page) co_await cloud().remove(progressClass, row.id);
        more = full && !page.empty();
    }
}

Task<> win() {
    // The seat comes first, so that a failure cannot cost the winner both the points and the seat.
    co_await takeSeat(masterSeat);
    try {
        co_await clearProgress();
    } catch (const StoreError& error) {
        debugLog("The race was won but not cleared: {}", error.what());
    }
}

}  // namespace

Task<std::string> standings() {
    const std::vector<Row> rows = co_await findLeaders();
    std::string lines;
    for (const Row& row : rows) {
        if (!row.hasText("userName") || !row.hasNumber("JinDu") || pointsOf(row) < 0) continue;
        lines += fmt::format("{}:{}\n", shownName(row.text("userName")), pointsOf(row));
    }
    co_return lines;
}

Task<bool> advance() {
    const std::string me = co_await playerId();
    const CloudValue id = me;
    const std::vector<Row> own = co_await findWhere(progressClass, "userId", id);
    const int gain = dice().integer(leastGain, mostGain + 1);
    const Int32 before = own.empty() ? Int32(0) : pointsOf(own.back());
    if (std::ranges::any_of(own, isMarked)) {
        player().ban = true;
        co_return false;
    }

    const CloudFields progress = progressFields(me, before + gain);
    if (before + gain >= goal) {
        co_await win();
    } else if (own.empty()) {
        co_await cloud().create(progressClass, progress);
    } else {
        co_await cloud().update(progressClass, own.back().id, progress);
    }
    co_return true;
}

}  // namespace yunjie::SeatRace
