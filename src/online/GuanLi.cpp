#include "online/GuanLi.h"

#include <algorithm>

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/TaZhu.h"

namespace yunjie {
namespace {

/// Asks the store, since the post in the record may be hours old. Takes the buttons away from a former master.
Task<bool> confirmMaster() {
    const std::string me = co_await playerId();
    const std::vector<Row> own = co_await findSeatsOf(me);
    const bool isMaster = std::ranges::any_of(own, [](const Row& row) { return Seat::of(row) == masterSeat; });
    if (!isMaster) TaZhu::single->guanliGO.shown = false;
    co_return isMaster;
}

/// The seats' rows in the order in which a reset writes them, as "id:seat,id:seat,…".
constexpr std::string_view rowsTerm = "rows";

void refreshIfOpen() {
    if (TaZhu::single) TaZhu::single->refreshAfterChange();
}

std::vector<Row> rowsIn(const Terms& terms) {
    std::vector<Row> rows;
    for (const std::string_view row : split(terms.at(std::string(rowsTerm)), ',')) {
        const std::size_t colon = row.find(':');
        if (colon == row.npos) continue;
        const std::int64_t seat = parseInteger(row.substr(colon + 1)).value_or(0);
        rows.push_back({std::string(row.substr(0, colon)), {{"ZhiWei", seat}}});
    }
    return rows;
}

/// Vacates the rows that a reset which broke off did not reach. Writing vacant values twice does no harm, so this is
/// done until it is done. Once another player holds the master's seat, the store leaves the seats to them.
Task<> vacateListed(Terms terms) {
    for (const Row& seat : rowsIn(terms)) {
        const WriteKey key = WriteKey::fresh();
        try {
            co_await vacate(seat, key);
        } catch (const StoreError& error) {
            if (error.code != StoreError::forbidden) throw;
        }
    }
    refreshIfOpen();
}

std::string settleReset(const Terms& terms, const Settled& applied) {
    if (applied.empty()) return "重置席位没有完成，席位没有改动";
    std::vector<std::string> rest;
    for (int step = 1; const std::string_view row : split(terms.at(std::string(rowsTerm)), ',')) {
        if (!applied.contains(step++)) rest.emplace_back(row);
    }
    player().taZhuPuTongZhiWei = Post::none;
    if (TaZhu::single) TaZhu::single->guanliGO.shown = false;
    if (!rest.empty()) {
        const Terms left{{std::string(rowsTerm), fmt::format("{}", fmt::join(rest, ","))}};
        Journal::single->spawn(Journal::single->keepDoing(Actions::vacateSeats, left));
    }
    return "重置席位已经完成";
}

std::string settleDismissal(const Terms&, const Settled& applied) {
    refreshIfOpen();
    return applied.contains(1) ? "罢免已经完成" : "罢免没有完成，席位没有改动";
}

// The seats as the store has them tell the rest: a master who still is one gets the post back with the next look.
std::string resetUnknown(const Terms&) {
    player().taZhuPuTongZhiWei = Post::none;
    if (TaZhu::single) TaZhu::single->guanliGO.shown = false;
    refreshIfOpen();
    return "服务器无法确认重置席位是否完成，以刷新后的席位为准";
}

std::string dismissalUnknown(const Terms&) {
    refreshIfOpen();
    return "服务器无法确认罢免是否完成，以刷新后的席位为准";
}

}  // namespace

const ActionKind Actions::seatReset{"resetSeats", "重置席位", settleReset, resetUnknown};
const ActionKind Actions::dismissal{"dismiss", "罢免", settleDismissal, dismissalUnknown};
const ActionKind Actions::vacateSeats{"vacateSeats", vacateListed};

Offer GuanLi::liRenOffer() {
    return Offer{.terms = fmt::format("你和{}名守卫全部卸任", Const::numeral(Seat::guards)),
                 .warning = fmt::format("{}个席位全部清空，你将失去塔主之位", Const::numeral(Seat::count))}
        .unless(TaZhu::seatChangeWaits());
}

Offer GuanLi::baMianOffer(Seat guard) {
    return Offer{.warning = fmt::format("罢免{}", guard.title())}
        .unless(Journal::single->waitingFor({&Actions::dismissal}))
        .unless(TaZhu::seatChangeWaits());
}

Task<> GuanLi::liRen() {
    if (!liRenOffer().open()) co_return;
    const bool isMaster = co_await confirmMaster();
    if (!isMaster) co_return;
    std::vector<Row> seats = co_await findSeats(SeatOrder::masterFirst);
    // The master's own seat goes last: the store lets none but the master give up the guards' seats.
    std::ranges::rotate(seats, seats.begin() + 1);
    std::vector<std::string> ids;
    for (const Row& seat : seats) ids.push_back(fmt::format("{}:{}", seat.id, Seat::of(seat).number));
    const Terms terms{{std::string(rowsTerm), fmt::format("{}", fmt::join(ids, ","))}};
    Journal::Pending pending = co_await Journal::single->begin(Actions::seatReset, terms);
    for (int step = 1; const Row& seat : seats) {
        const WriteKey key = pending.key(step++);
        co_await vacate(seat, key);
    }
    player().taZhuPuTongZhiWei = Post::none;
    TaZhu::single->guanliGO.shown = false;
    Journal::single->end(pending);
    save();
    TaZhu::single->refreshAfterChange();
}

Task<> GuanLi::baMian(Seat guard) {
    if (!baMianOffer(guard).open()) co_return;
    const bool isMaster = co_await confirmMaster();
    if (!isMaster) co_return;
    const Row row = co_await findSeat(guard);
    const Terms none;
    Journal::Pending pending = co_await Journal::single->begin(Actions::dismissal, none);
    const WriteKey key = pending.key(1);
    co_await vacate(row, key);
    Journal::single->end(pending);
    save();
    TaZhu::single->refreshAfterChange();
}

}  // namespace yunjie
