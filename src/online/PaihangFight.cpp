/*
 * Runs a duel between the player and an opponent drawn from the board, both rebuilt from a single
 * number. initData loads the opponent, arms the two fighters and switches the component on; from
 * then on the overridden steps trade blows, show both health bars and halt once a side is at zero.
 * The blows change only the two fighters that the panel holds.
 */
#include "online/PaihangFight.h"

#include "combat/Blows.h"
#include "core/PlayerManager.h"
#include "online/Names.h"
#include "online/StatsRow.h"

namespace yunjie {
namespace {

/// Both sides are made of nothing but the sum of their four attributes.
void arm(auto& fighter, Int64 attributeSum) {
    // A sum of 1,000 gives 100,000 attack, 50,000 defence and 10,000,000 health.
    fighter.AD = attributeSum * 100;
    fighter.Def = attributeSum * 50;
    fighter.HP = fighter.maxHP = attributeSum * 10'000;
    fighter.attackInterval = 0.3f;
}

void strike(FightLog& log, std::string_view name, const auto& attacker, auto& defender) {
    const Int64 plain = attackOverDefence(attacker.AD, defender.Def);
    // A plain hit of 1,000 lands between about 800 and 1,200.
    const Int64 damage = toInt64(toFloat(plain) * dice().real(0.8f, 1.2f));
    defender.HP -= damage;
    floorAtZero(defender.HP);
    logHeavyHit(log, name, damage);
}

}  // namespace

Task<> PaihangFight::initData() {
    std::vector<Row> best = co_await findBest(floorField, topPlaces);
    // Dropped before the draw, so that the chosen row has a sum to arm from. If none is left, the
    // fighters stay as they were.
    std::erase_if(best, [](const Row& row) { return !row.hasNumber("baseAtt"); });
    if (best.empty()) co_return;
    const Row& rival = best[dice().integer(0, static_cast<int>(best.size()))];
    const Int64 rivalSum = rival.number("baseAtt");
    monsterData.name = shortened(rival.text("userName"));
    arm(monsterData, rivalSum);
    arm(playerData, player().playerData.attributeSum());
    setEnabled(true);
}

void PaihangFight::updateUI() {
    monsterNameText.text = isolated(monsterData.name);
    showHealth(monsterData.HP, monsterData.maxHP, monsterHPText, monsterHPSlider);
    showHealth(playerData.HP, playerData.maxHP, playerHPText, playerHPSlider);
}

void PaihangFight::playerFightLogic() {
    if (!swingIsDue(playerData)) return;
    if (playerData.HP > 0 && monsterData.HP > 0) strike(fightText, heroName(), playerData, monsterData);
    playerData.attackTiming = 0;
}

void PaihangFight::monsterFightLogic() {
    // A beaten opponent does not answer the blow that felled it.
    if (monsterData.HP <= 0 || !swingIsDue(monsterData)) return;
    strike(fightText, isolated(monsterData.name), monsterData, playerData);
    monsterData.attackTiming = 0;
}

void PaihangFight::winOrLoseJudgment() {
    if (playerData.HP > 0 && monsterData.HP > 0) return;
    const std::string rival = isolated(monsterData.name);
    if (playerData.HP <= 0) fightText.add(" <color=yellow><size=65>你被{}揍死了</size></color>\n", rival);
    if (monsterData.HP <= 0) fightText.add(" <color=yellow><size=65>成功锤死{}</size></color>\n", rival);
    halt();
}

}  // namespace yunjie
