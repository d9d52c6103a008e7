#pragma once

#include "combat/FightCycle.h"
#include "combat/Stars.h"
#include "platform/engine/Offer.h"
#include "progression/FloorMonsters.h"

namespace yunjie {

/// The endless domain (无尽魔域) of towers 0 and 1: one monster a floor, floor after floor on the same HP, until the
/// player falls, stops, changes the tower or takes too long over a floor.
///
/// EndlessMagicDomain.cpp holds the run and its swings, EndlessScreen.cpp its texts and EndlessRewards.cpp the spoils.
class EndlessMagicDomain : public SideFight, public Single<EndlessMagicDomain> {
public:
    /// Says what a floor of the current domain pays.
    static std::string floorPrizes();

    /// A floor is lost once its monster has swung this often.
    static constexpr int swingLimit = 80;

    EndlessMagicDomain() : Single(this) {}

    void turnedOn() override;
    void update() override;

    /// Begins a run with full HP. A floor that is being fought is given up.
    void initEndless();
    /// Only towers 0 and 1 have a domain. The terms say how the run begins, and what the day's first entry costs.
    static Offer initEndlessOffer();
    void stopForce();
    Offer stopForceOffer() const { return {.terms = "已通过的层数与奖励都会保留"}; }

    /// Pays for the floor just won, whose record has already been raised.
    void awardGeneration();

    Data::MonsterData monsterData;
    /// The monster's swings on this floor.
    int cnt = 0;

    Label extText, currentLvText, nameText, playText;
    Label playerHPText, monsterHPText;
    Slider playerHPSlider, monsterHPSlider;
    Label monsterNameText, ADText, DefText, APText, attackIntervalText;
    Label injuryFreeRateText, dodgeRateText, brokenInjuryFreeRateText, hitRateText;
    Label criticalRateText, criticalDamageText;
    Picture monsterImage;
    /// Who fell on the floor that has just ended. The gauges do not say: they are drawn before a frame's swings.
    Object playerDown, monsterDown;

private:
    void wake() override;
    void updateUI() override;
    void playerFightLogic() override;
    void monsterFightLogic() override;
    void winOrLoseJudgment() override;

    Data::MonsterData initMonsterDataForEndless(Int32 floor);
    Stars stars();
    Int64 playerSwing();
    void monsterSwing();
    void stopIn(int tower);

    void showCaps();
    void showFloor(Int32 floor, const Data::PlayerData& hero, const Data::MonsterData& monster);
    void showMonster(Int32 floor, const Data::MonsterData& monster);
    /// Shows the floor on which a run would begin, or is about to.
    void showFirstFloor(const Data::PlayerData& hero);

    void payCoins(int coins, std::string_view lineEnd);
    void raiseCaps();
    void getEndlessBox();
    void getEndlessFateStone();

    /// The tower in which the run began.
    int runTower = 0;
    /// The current floor's monster has been built.
    bool loadingFinal = false;
};

}  // namespace yunjie
