// The seat panel (塔主): who holds the six seats and who leads the race, and where a guard's seat is applied for and
// given up.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/ForcedRefresh.h"
#include "online/Seats.h"
#include "platform/engine/Component.h"

namespace yunjie {

class TaZhu : public Component, public Single<TaZhu> {
public:
    static constexpr HoursWindow listWindow{"TaZhuUI", std::chrono::hours(6)};
    static constexpr DailyLimit application{"TaZhuZhiWeiShengQing"};

    TaZhu() : Single(this) {}

    void start() override { taZhuUI(); }
    void turnedOn() override;

    /// Refreshes the seats if their hours are up, and otherwise shows them as last fetched.
    void taZhuUI();
    Task<> refreshForce() {
        return forced.run(refreshForceOffer(), listWindow, shuoMinText, refreshBt, refreshInWindow());
    }
    Offer refreshForceOffer() const { return forced.offer(refreshBt); }

    /// Fetches the seats, works out the player's post from them, and goes on to the race.
    Task<> initTaZhuName();
    Task<> initJinDu();

    /// For whoever has just written a seat or a progress row.
    void refreshAfterChange();

    /// Applies for a guard's seat, and takes it if the player is its match in every value.
    Task<> shengqing(Seat seat);
    /// The same for every seat: an application measures the player against whoever holds it.
    Offer shengqingOffer() const;

    /// Resigns.
    Task<> liRen();
    Offer liRenOffer() const;

    /// Why the player's seat or post may not change now: a change waits for the store's answer. Nothing while none
    /// does.
    static std::optional<std::string> seatChangeWaits();

    // What the panel shows once the store has given the player a guard's seat, or vacated one.
    void showSeatTaken();
    void showResigned(bool fromAboveTheLowest);

    /// What a guard's row of the panel offers: to apply, and to resign.
    struct GuardControls {
        Object shengqingGO;
        Button shengqingBt;
        Object lirenGO;
    };

    GuardControls& controlsOf(Seat guard) { return guards.at(guard.number - 1); }

    /// The holders' names, master first.
    std::array<Label, Seat::count> tops;
    Label jinDuText;
    /// The status line.
    Label shuoMinText;
    Button refreshBt;
    /// The master's buttons: see `GuanLi`.
    Object guanliGO;

private:
    Task<bool> refreshInWindow();

    void showCachedView();
    void showNames();

    /// Both take the seats' rows, master first.
    void showAsHolder(const std::vector<Row>& seats, const std::string& me);
    void showAsOutsider(const std::vector<Row>& seats);

    void hideForAllGuards(Object GuardControls::*offer);

    std::array<GuardControls, Seat::guards> guards;
    ForcedRefresh forced;
    OneAtATime changingSeat;
};

}  // namespace yunjie
