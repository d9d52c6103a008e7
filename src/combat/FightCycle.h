// What every fight that is played out frame by frame has in common.
#pragma once

#include "core/PlayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/FightLog.h"
#include "platform/services/Services.h"

namespace yunjie {

/// Runs a fighter's swing timer for this frame. The swing itself sets `attackTiming` back to 0.
bool swingIsDue(auto& fighter) {
    fighter.attackTiming += deltaTime();
    return fighter.attackTiming >= fighter.attackInterval;
}

/// A pause, then turns until one side falls.
class FightCycle : public Component {
public:
    /// The combat record. Its `HP` is what is left in this fight; nothing in it is saved.
    Data::PlayerData playerData;

    FightLog fightText;
    /// At 0, the log shows its newest line.
    Slider scrollbar;

    /// The pause's length, and how much of it has passed.
    float sleepTime = 1.2f, startsleepTime = 0;
    bool fighting = false;

protected:
    /// One fighting frame.
    void turn();

    /// One frame of the pause.
    void sleep();

    virtual void updateUI() = 0;
    virtual void playerFightLogic() = 0;
    virtual void monsterFightLogic() = 0;
    virtual void winOrLoseJudgment() = 0;

    /// The pause's last step.
    virtual void wake() {}
};

/// A fight beside the main one. It runs from `setEnabled(true)` to `halt`, whether or not its panel is open.
class SideFight : public FightCycle {
public:
    SideFight() { setEnabled(false); }

    void update() override;
    bool busy() const override { return enabled() || FightCycle::busy(); }

protected:
    void halt();

    /// For a daily fight whose result belongs in the store.
    void logResultNotTaken();
};

}  // namespace yunjie
