// The daily challenge: one fight against the holders of all six seats, from the lowest up. A win is a step in the race
// for the master's seat.
#pragma once

#include <array>

#include "combat/FightCycle.h"
#include "core/Limits.h"
#include "online/Seats.h"
#include "platform/engine/Offer.h"

namespace yunjie {

class TaZhuFight : public SideFight, public Single<TaZhuFight> {
public:
    TaZhuFight() : Single(this) {}

    static constexpr DailyLimit challenge{"TaZhuFight"};

    /// The challenge is lost once the opponents have swung this often.
    static constexpr int mostSwings = 300;

    void start() override { spawn(preview()); }

    Task<> fight();
    Offer fightOffer() const;

    /// The day stays used.
    void stopForce() { halt(); }
    Offer stopForceOffer() const { return {.terms = "今日不能再战", .warning = "放弃今日的挑战"}; }

    bool allBeaten() const;

    /// Seat 1 first, the master last.
    std::array<Data::PlayerData, Seat::count> enemyDatas;
    int curEnemyCnt = 0;
    /// The opponents' swings so far.
    int cnt = 0;

    Label playerHPText, enemyHPText, playerNameText, enemyNameText;
    Slider playerHPSlider, enemyHPSlider;
    Button fightBt;

    /// Whether the seats have been fetched, and so there is somebody to show.
    Object linedUp;

    /// Only once the store has counted the win.
    Object won;

    /// Tells how the store took a win: as counted, or, for a player whom the operator has marked, as nothing.
    void showCounted(bool counted);

    /// A win that the store does not take is no win, and leaves the day unused.
    void notCounted();

private:
    /// While the store is being asked, or holds a win that it has not confirmed, a press does nothing at all.
    Offer pressOffer() const;

    Task<> preview();

    Task<> reportWin();
    void logVerdict(std::string_view reason, std::string_view verdict);

    /// Builds both sides anew. Throws, and changes nothing, unless there are six fit rows.
    void lineUp(const std::vector<Row>& seats);

    void updateUI() override;
    void playerFightLogic() override;
    void monsterFightLogic() override;
    void winOrLoseJudgment() override;

    void strike(const Data::PlayerData& attacker, Data::PlayerData& defender);

    /// No challenge starts while another is being fetched or reported.
    OneAtATime storeCalls;
};

}  // namespace yunjie
