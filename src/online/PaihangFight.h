// The sparring duel: a fight for nothing but pride, against a copy of one of the floor board's best ten.
#pragma once

#include "combat/FightCycle.h"
#include "core/MonsterData.h"
#include "platform/engine/Offer.h"

namespace yunjie {

class PaihangFight : public SideFight {
public:
    /// Draws an opponent and begins, also in the middle of a duel.
    Task<> initData();
    void stopForce() {
        if (stopForceOffer().open()) halt();
    }
    Offer stopForceOffer() const { return Offer().unless(enabled(), "未在切磋"); }

    Data::MonsterData monsterData;

    Label monsterHPText, monsterNameText, playerHPText;
    Slider monsterHPSlider, playerHPSlider;

private:
    void updateUI() override;
    void playerFightLogic() override;
    void monsterFightLogic() override;
    void winOrLoseJudgment() override;
};

}  // namespace yunjie
