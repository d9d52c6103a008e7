#include "online/SeatRace.h"

#include "core/PlayerManager.h"
#include "online/Names.h"
#include "online/Seats.h"
#include "platform/Services.h"

namespace yunjie::SeatRace {
namespace {

const std::string progressClass = "TaZhuJinDu";

/// What the operator writes in place of a cheat's points.
constexpr int cheatMarker = -1;

Int32 pointsOf(const Row& row) { return row.number("JinDu"); }

CloudFields progressFields(const std::string& userId, Int64 points) {
    return {{"userId", userId}, {"userName", player().name.str()}, {"JinDu", points.get()}};
}

/// One query gives one page, and there may be more challengers than that.
Task<> clearProgress() {
    const Query everyone{.className = progressClass};
    for (bool more = true; more;) {
        const std::vector<Row> page = co_await cloud().find(everyone);
        for (const Row& row : page) co_await cloud().remove(progressClass, row.id);
        more = std::ssize(page) == everyone.limit;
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
    const Query leaders{.className = progressClass, .orderBy = "JinDu", .descending = true, .limit = 100};
    const std::vector<Row> rows = co_await cloud().find(leaders);
    std::string lines;
    for (const Row& row : rows) {
        if (pointsOf(row) >= 0) lines += fmt::format("{}:{}\n", shownName(row.text("userName")), pointsOf(row));
    }
    co_return lines;
}

Task<bool> advance() {
    const std::string me = co_await playerId();
    const CloudValue id = me;
    const std::vector<Row> own = co_await findWhere(progressClass, "userId", id);
    const int gain = dice().integer(leastGain, mostGain + 1);
    const Int32 before = own.empty() ? Int32(0) : pointsOf(own.back());
    if (before == cheatMarker) {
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
