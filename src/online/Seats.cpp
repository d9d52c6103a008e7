#include "online/Seats.h"

#include "core/PlayerManager.h"
#include "platform/Services.h"

namespace yunjie {
namespace {

const std::string seatClass = "TaZhu";

CloudFields vacantFields(Seat seat) {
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

}  // namespace

std::optional<Seat> Seat::of(const Row& row) {
    const std::string text = row.text("ZhiWei");
    for (int number = 1; number <= count; ++number) {
        if (text == std::to_string(number)) return Seat{number};
    }
    return std::nullopt;
}

Future<std::vector<Row>> findSeats(SeatOrder order) {
    return cloud().find({.className = seatClass, .orderBy = "ZhiWei", .descending = order == SeatOrder::masterFirst});
}

Future<std::vector<Row>> findSeatsOf(const std::string& userId) { return findWhere(seatClass, "userId", userId); }

Task<std::vector<Row>> findSeat(Seat seat) {
    const CloudValue number = std::int64_t{seat.number};
    const std::vector<Row> rows = co_await findWhere(seatClass, "ZhiWei", number);
    if (rows.empty()) throw std::runtime_error(fmt::format("seat {} has no row", seat.number));
    co_return rows;
}

Task<> takeSeat(Seat seat) {
    const std::string me = co_await playerId();
    const std::vector<Row> rows = co_await findSeat(seat);
    const CloudFields holder = holderFields(me);
    co_await cloud().update(seatClass, rows.back().id, holder);
    player().taZhuPuTongZhiWei = seat.post();
}

Task<> vacate(Row row) {
    const std::optional<Seat> seat = Seat::of(row);
    if (!seat) co_return;
    const CloudFields vacant = vacantFields(*seat);
    co_await cloud().update(seatClass, row.id, vacant);
}

}  // namespace yunjie
