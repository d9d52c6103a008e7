/*
 * Reads the shared seats from the store and writes holders into and out of them. Each reader
 * passes rows through the fitness check before handing them on, so callers can take the seat
 * number and attributes from them directly. takeSeat and vacate write without a condition, while
 * challengeSeat and giveUpSeat go through writeShared, which tests their rule again on a fresh row
 * whenever another write came first.
 */
#include "online/Seats.h"

#include <algorithm>
#include <functional>

#include "core/PlayerManager.h"
#include "online/SharedWrite.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

const std::string seatClass = "TaZhu";

CloudFields vacantFields(Seat seat) {
    // Guard 1 gets 2,000,000 in each attribute, guard 5 gets 2,800,000 and the master 3,000,000.
    const std::int64_t each = seat.vacantAttribute();
    return {{"userId", nobody}, {"userName", std::string(seat.title())}, {"STR", each}, {"AGI", each}, {"CONnew", each},
            {"INT", each},      {"LingHunDmg", Seat::vacantSoulDamage}};
}

CloudFields holderFields(const std::string& userId) {
    const Data::PlayerData& base = player().playerData;
    return {{"userId", userId},
            {"userName", player().name.str()},
            {"STR", base.STR.get()},
            {"AGI", base.AGI.get()},
            {"CONnew", base.CON.get()},
            {"INT", base.INT.get()},
            {"LingHunDmg", player().lingHunShangHai.get()}};
}

// The fields are checked before Seat::of reads the seat number, which must then lie from 1 to 6.
bool isFit(const Row& row) {
    for (const char* field : {"ZhiWei", "STR", "AGI", "CONnew", "INT", "LingHunDmg"}) {
        if (!row.hasNumber(field)) return false;
    }
    return row.hasText("userId") && Seat::of(row).number >= 1 && Seat::of(row).number <= Seat::count;
}

// Searches from the back, so an unfit last row gives way to an earlier fit one. The result refers
// into the caller's rows and lasts only as long as they do.
const Row& rowOf(Seat seat, const std::vector<Row>& rows) {
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const Row& row) { return isFit(row) && Seat::of(row) == seat; });
    if (found == rows.rend()) throw std::runtime_error(fmt::format("seat {} has no row", seat.number));
    return *found;
}

}  // namespace

Task<std::vector<Row>> findSeats(SeatOrder order) {
    const Query all{.className = seatClass};
    const std::vector<Row> rows = co_await cloud().find(all);
    std::vector<Row> seats;
    // Built in seat order, whatever order the store answers in; one missing seat fails the whole
    // call.
    for (int number = 1; number <= Seat::count; ++number) seats.push_back(rowOf({number}, rows));
    if (order == SeatOrder::masterFirst) std::ranges::reverse(seats);
    co_return seats;
}

Task<Row> findSeat(Seat seat) {
    const CloudValue number = std::int64_t{seat.number};
    const std::vector<Row> rows = co_await findWhere(seatClass, "ZhiWei", number);
    co_return rowOf(seat, rows);
}

// Filters by fitness alone: where a seat has several rows, an older one that names this player is
// returned too.
Task<std::vector<Row>> findSeatsOf(std::string userId) {
    const CloudValue holder = std::move(userId);
    std::vector<Row> rows = co_await findWhere(seatClass, "userId", holder);
    std::erase_if(rows, std::not_fn(isFit));
    co_return rows;
}

Task<> takeSeat(Row seat, WriteKey key) {
    const std::string me = co_await playerId();
    const CloudFields holder = holderFields(me);
    // No version is sent, so this also overwrites a change made since the seat was read.
    co_await cloud().update(seatClass, seat.id, holder, key);
}

Task<bool> challengeSeat(Row seat, std::function<bool(const Row& seat)> beats, WriteKey key) {
    const std::string me = co_await playerId();
    const CloudFields holder = holderFields(me);
    const Seat which = Seat::of(seat);
    // The player's fields are taken once and stay the same through all attempts; only the
    // opponent's row is read again. The lambdas hold copies, because they run after suspensions.
    const SharedWrite taking{
        .className = seatClass,
        .read = [which] { return findSeat(which); },
        .change = [=](const Row& row) { return beats(row) ? std::optional(holder) : std::nullopt; }};
    co_return co_await writeShared(taking, seat, key);
}

Task<> vacate(Row row, WriteKey key) {
    const CloudFields vacant = vacantFields(Seat::of(row));
    co_await cloud().update(seatClass, row.id, vacant, key);
}

Task<bool> giveUpSeat(Row seat, WriteKey key) {
    const std::string me = co_await playerId();
    const Seat which = Seat::of(seat);
    const SharedWrite leaving{.className = seatClass,
                              .read = [which] { return findSeat(which); },
                              .change =
                                  [=](const Row& row) {
                                      // Compared on each attempt, so a seat that someone else has
                                      // won meanwhile is not emptied under them.
                                      return row.text("userId") == me ? std::optional(vacantFields(which))
                                                                      : std::nullopt;
                                  }};
    co_return co_await writeShared(leaving, seat, key);
}

}  // namespace yunjie
