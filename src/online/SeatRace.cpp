#include "online/SeatRace.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "online/Actions.h"
#include "online/CheatMarker.h"
#include "online/Names.h"
#include "online/Seats.h"
#include "online/SharedWrite.h"
#include "online/TaZhu.h"
#include "online/TaZhuFight.h"
#include "platform/services/Services.h"

namespace yunjie::SeatRace {
namespace {

const std::string progressClass = "TaZhuJinDu";
constexpr int listedLeaders = 100;

/// An unfit row counts as no progress.
Int32 pointsOf(const Row& row) { return row.hasNumber("JinDu") ? row.number("JinDu") : Int64(0); }

bool isMarked(const Row& row) { return pointsOf(row) == cheatMarker; }

/// The player's row: a marked one if there is one, or else the last. With no id where there is none.
Task<Row> findProgressOf(std::string userId) {
    const CloudValue id = std::move(userId);
    const std::vector<Row> own = co_await findWhere(progressClass, "userId", id);
    const auto marked = std::ranges::find_if(own, isMarked);
    if (marked != own.end()) co_return *marked;
    co_return own.empty() ? Row() : own.back();
}

Future<std::vector<Row>> findLeaders() {
    return cloud().find({.className = progressClass, .orderBy = "JinDu", .descending = true, .limit = listedLeaders});
}

CloudFields progressFields(const std::string& userId, Int64 points) {
    return {{"userId", userId}, {"userName", player().name.str()}, {"JinDu", points.get()}};
}

constexpr std::string_view winsTerm = "wins", idsTerm = "ids";

/// The ids of rows to clear, as "id,id,…". The operator's markers stay.
std::string idsOf(std::vector<Row> page) {
    std::erase_if(page, isMarked);
    std::vector<std::string> ids;
    for (const Row& row : page) ids.push_back(row.id);
    return fmt::format("{}", fmt::join(ids, ","));
}

/// Removing a row twice does no harm, so this is done until it is done. Once another player holds the master's seat,
/// the store lets only them clear the others' rows, and what is left is theirs.
Task<> removeListed(Terms terms) {
    for (const std::string_view id : split(terms.at(std::string(idsTerm)), ',')) {
        if (id.empty()) continue;
        const WriteKey key = WriteKey::fresh();
        try {
            co_await cloud().remove(progressClass, std::string(id), key);
        } catch (const StoreError& error) {
            if (error.code != StoreError::forbidden) throw;
        }
    }
}

/// The rows that were listed when the race was won, the nearest rivals first. Those beyond the first page are taken
/// as they are found afterwards, if the winner is still there to do so.
Task<> clearProgress(std::string firstPage, bool andTheRest) {
    try {
        for (std::string ids = std::move(firstPage);;) {
            if (!ids.empty()) {
                const Terms listed{{std::string(idsTerm), ids}};
                co_await Journal::single->keepDoing(Actions::clearRace, listed);
            }
            if (!andTheRest) break;
            const std::vector<Row> page = co_await findLeaders();
            andTheRest = std::ssize(page) == listedLeaders;
            ids = idsOf(page);
            if (ids.empty()) break;
        }
    } catch (const StoreError& error) {
        debugLog("The race was won but not cleared: {}", error.what());
    }
}

/// What a win takes: the master's seat, and the rows to clear.
struct Win {
    Row master;
    std::string cleared;
};

Task<Win> findWhatAWinTakes() {
    Row master = co_await findSeat(masterSeat);
    // Only those that are there now: whoever comes later is in the next race.
    const std::vector<Row> leaders = co_await findLeaders();
    Win win{std::move(master), idsOf(leaders)};
    co_return win;
}

Terms termsOf(const std::optional<Win>& win) {
    return {{std::string(winsTerm), win ? "1" : "0"}, {std::string(idsTerm), win ? win->cleared : ""}};
}

bool won(const Terms& terms) { return terms.at(std::string(winsTerm)) != "0"; }

/// The store has the points, or the winner's seat. The race is the caller's to start again.
void counted(const Terms& terms) {
    if (won(terms)) player().taZhuPuTongZhiWei = masterSeat.post();
}

std::string settleProgress(const Terms& terms, const Settled& applied) {
    TaZhuFight* const panel = TaZhuFight::single;
    if (!applied.contains(1)) {
        panel ? panel->notCounted() : TaZhuFight::challenge.giveBack();
        return "挑战的进度没有记上，本场不计，今日还可再战";
    }
    counted(terms);
    if (won(terms)) Journal::single->spawn(clearProgress(terms.at(std::string(idsTerm)), false));
    if (panel) {
        panel->showCounted(true);
    } else if (TaZhu::single) {
        TaZhu::single->refreshAfterChange();
    }
    return won(terms) ? "挑战的进度已经记上：你成为了塔主" : "挑战的进度已经记上";
}

/// The day's challenge is not given back, since the store may have counted it; the seat is the store's to tell.
std::string progressUnknown(const Terms&) {
    if (TaZhu::single) TaZhu::single->refreshAfterChange();
    return "服务器无法确认挑战的进度是否记上，以刷新后的进度为准";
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
    const Row own = co_await findProgressOf(me);
    const int gain = dice().integer(leastGain, mostGain + 1);
    if (isMarked(own)) {
        player().ban = true;
        co_return false;
    }

    std::optional<Win> win;
    if (pointsOf(own) + gain >= goal) win = co_await findWhatAWinTakes();
    const Terms terms = termsOf(win);
    Journal::Pending pending = co_await Journal::single->begin(Actions::raceProgress, terms);
    const WriteKey key = pending.key(1);
    if (!win) {
        // Into the row as the store has it when the write comes, so that the challenges of two devices both count.
        std::optional<Row> stopped;
        const SharedWrite points{.className = progressClass,
                                 .read = [me] { return findProgressOf(me); },
                                 .change = [&](const Row& row) -> std::optional<CloudFields> {
                                     if (isMarked(row) || pointsOf(row) + gain >= goal) {
                                         stopped = row;
                                         return std::nullopt;
                                     }
                                     return progressFields(me, pointsOf(row) + gain);
                                 }};
        const bool added = co_await writeShared(points, own, key);
        if (!added && isMarked(*stopped)) {
            Journal::single->end(pending);
            player().ban = true;
            co_return false;
        }
        if (!added) {
            // Another device's points have brought these to the goal.
            win = co_await findWhatAWinTakes();
            const Terms winning = termsOf(win);
            co_await Journal::single->amend(pending, winning);
        }
    }
    if (win) {
        // The seat comes first, so that a failure cannot cost the winner both the points and the seat.
        co_await takeSeat(win->master, key);
    }
    counted(pending.terms());
    Journal::single->end(pending);
    if (win) co_await clearProgress(win->cleared, true);
    co_return true;
}

}  // namespace yunjie::SeatRace

namespace yunjie {

const ActionKind Actions::raceProgress{"race", "塔主挑战", SeatRace::settleProgress, SeatRace::progressUnknown};
const ActionKind Actions::clearRace{"clearRace", SeatRace::removeListed};

}  // namespace yunjie
