#include "online/GuanLi.h"

#include <algorithm>

#include "core/PlayerManager.h"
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

}  // namespace

Task<> GuanLi::liRen() {
    const bool isMaster = co_await confirmMaster();
    if (!isMaster) co_return;
    const std::vector<Row> seats = co_await findSeats(SeatOrder::masterFirst);
    for (const Row& seat : seats) co_await vacate(seat);
    player().taZhuPuTongZhiWei = Post::none;
    TaZhu::single->guanliGO.shown = false;
    TaZhu::single->refreshAfterChange();
}

Task<> GuanLi::baMian(Seat guard) {
    const bool isMaster = co_await confirmMaster();
    if (!isMaster) co_return;
    const Row row = co_await findSeat(guard);
    co_await vacate(row);
    TaZhu::single->refreshAfterChange();
}

}  // namespace yunjie
