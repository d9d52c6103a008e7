/*
 * Plays a fight frame by frame: `sleep` counts a pause, then every `turn` lets the player strike
 * before the monsters and judges the outcome last. In a `SideFight`, the first turn comes one
 * update after waking.
 */
#include "combat/FightCycle.h"

namespace yunjie {

void FightCycle::turn() {
    fightText.limitLength();
    updateUI();
    playerFightLogic();
    monsterFightLogic();
    winOrLoseJudgment();
}

void FightCycle::sleep() {
    startsleepTime += deltaTime();
    if (startsleepTime < sleepTime) return;
    wake();
    startsleepTime = 0;
    fighting = true;
}

void SideFight::update() {
    scrollbar.value = 0;
    if (playerData.HP <= 0) return;
    fighting ? turn() : sleep();
}

void SideFight::halt() {
    fighting = false;
    setEnabled(false);
}

void SideFight::logResultNotTaken() {
    fightText.add(" <color=red><size=65>服务器没有收下战果，本场不计，今日还可再战</size></color>\n");
}

}  // namespace yunjie
