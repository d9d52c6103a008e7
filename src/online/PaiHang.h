// The leaderboards (排行): the best ten by endless floor and by rebirths, the daily reward for the player's place, and
// the way to the duel.
#pragma once

#include "online/Board.h"
#include "platform/engine/Component.h"

namespace yunjie {

inline constexpr HoursWindow duelWindow{"randFight", std::chrono::hours(12)};
inline constexpr DailyLimit rankReward{"EndlessLvNewPaiHangRewardDate"};

class PaiHang : public Component {
public:
    void start() override { change(); }

    // The actions whose names end in 1 are the rebirth board's.
    Task<> refreshPaiHang() { co_await floors.refresh(); }
    Task<> refreshPaiHang1() { co_await rebirths.refresh(); }
    Task<> refreshForce() { return floors.refreshForce(); }
    Offer refreshForceOffer() const { return floors.refreshForceOffer(); }
    Task<> refreshForce1() { return rebirths.refreshForce(); }
    Offer refreshForce1Offer() const { return rebirths.refreshForceOffer(); }
    void change();
    void change1();

    /// Pays for the place on the floor board, once a day.
    Task<> getReward();
    Offer getRewardOffer() const;

    /// Says what each place is paid.
    static std::string rewardTerms();
    /// The numbers that those state, in their order: the places and what each is paid.
    static std::vector<Int64> rewardTermsStated();

    /// Opens the duel.
    void randFight();
    static Offer randFightOffer();

    /// The floor board's status also speaks for the reward and the duel.
    Board floors{floorBoard}, rebirths{rebirthBoard};
    Button rewardBt;
    Object randFightOBJ;

private:
    void showTab(std::size_t tab);

    OneAtATime claims;
};

}  // namespace yunjie
