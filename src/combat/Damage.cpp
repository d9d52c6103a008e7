/*
 * Works out the damage of one swing, for the hero and for monsters, with one pair of functions for
 * the lower towers and another for the upper ones. Each function looks up the current tower itself
 * and gives a token 1 when called for the wrong kind. The functions change no HP, so the caller
 * has to apply the result.
 */
#include "combat/Formulas.h"
#include "core/PlayerManager.h"
#include "core/Towers.h"

namespace yunjie::Const {
namespace {

using Data::MonsterData;
using Data::PlayerData;

int currentTower() { return player().curMT; }

// The rates are percentages on top of 100: a DmgRate of 50 and a contribution of 10 give 1.6.
float damageRate(const PlayerData& hero) { return (hero.DmgRate + 100 + toFloat(hero.contributeDmgAdd)) * 0.01f; }

float finalFactor() { return player().playerData.flnalDmg + 1 + player().endDmgMult; }

/// How far an attack exceeds a defence; 1 if it does not. Dividing and multiplying again is part of the rule.
float margin(Int64 attack, Int64 defence) {
    return attack > defence ? toFloat(attack - defence) / toFloat(attack) * toFloat(attack) : 1;
}

bool isImmune(float injuryFree, float broking) { return injuryFree - broking >= 100; }

/// Takes off the part of the defender's injury-free rate that the attacker does not break.
float lessened(float damage, float injuryFree, float broking) {
    // An injury-free rate of 60 against a breaking rate of 20 lets 60% through. A surplus of
    // breaking adds nothing.
    return broking <= injuryFree ? damage * (broking - injuryFree + 100) * 0.01f : damage;
}

float critical(float damage, bool isCrit, float criticalDamage) {
    // The critical damage is a percentage of the whole blow, not an extra: 150 turns 200 into 300.
    return isCrit ? damage * criticalDamage * 0.01f : damage;
}

Int64 monsterAttackPart(bool isCrit, const PlayerData& hero, const MonsterData& monster) {
    float damage = monster.type == DamageType::physical ? margin(monster.AD, hero.Def) : margin(monster.AP, hero.AP);
    // Callers must have ruled out immunity in tower 0, or the factor could drop to zero or below.
    if (currentTower() == 0) damage = lessened(damage, hero.injuryFreeRate, monster.brokenInjuryFreeRate);
    return toInt64(critical(damage, isCrit, monster.criticalDamage));
}

}  // namespace

bool outRates(const PlayerData& hero, const MonsterData& monster) {
    return hero.injuryFreeRate >= monster.injuryFreeRate && hero.hitRate >= monster.hitRate &&
           hero.dodgeRate >= monster.dodgeRate && hero.brokingRate >= monster.brokenInjuryFreeRate;
}

Int64 playerDmg(bool isCrit, const PlayerData& hero, const MonsterData& monster) {
    // This comes before the tower checks, so immunity gives 0 even where the result would
    // otherwise be the token 1.
    if (isImmune(monster.injuryFreeRate, hero.brokingRate)) return 0;
    if (!isLowerTower(currentTower())) return 1;
    // In tower 1 a single rate below the monster's is enough to make the swing worthless.
    if (currentTower() == 1 && !outRates(hero, monster)) return 0;

    float damage = margin(hero.AD, monster.Def);
    damage = currentTower() == 0 ? lessened(damage, monster.injuryFreeRate, hero.brokingRate) : damage * 0.001f;
    return toInt64(critical(damage, isCrit, hero.criticalDamage) * damageRate(hero) * finalFactor());
}

Int64 playerDmg02(const PlayerData& hero, const MonsterData& monster) {
    if (!isUpperTower(currentTower())) return 1;
    // Here the bonuses multiply the attack before the defence is taken off. With rate 1, factor 2
    // and AD 100, a Def of 150 leaves 50, while a Def of 300 leaves just rate times factor, 2.
    const Int64 raw = toInt64(damageRate(hero) * toFloat(hero.AD) * finalFactor());
    return toInt64(raw > monster.Def ? margin(raw, monster.Def) : damageRate(hero) * finalFactor());
}

Int64 monsterDmg(bool isCrit, const PlayerData& hero, const MonsterData& monster) {
    if (currentTower() == 0 && isImmune(hero.injuryFreeRate, monster.brokenInjuryFreeRate)) return 0;
    const bool lower = isLowerTower(currentTower());
    switch (monster.type) {
        case DamageType::physical:
        case DamageType::magic: return lower ? monsterAttackPart(isCrit, hero, monster) : Int64(1);
        case DamageType::shareOfHp: {
            // A tenth of what is left would never finish anyone.
            if (hero.HP < 30) return 31;
            // At 500 HP the share is 50, and in a lower tower the ordinary attack comes on top.
            const Int64 share = toInt64(static_cast<double>(hero.HP) * 0.1);
            return lower ? share + monsterAttackPart(isCrit, hero, monster) : share;
        }
        default: return 1;
    }
}

Int64 monsterDmg02(const PlayerData&, const MonsterData& monster) {
    return isUpperTower(currentTower()) && monster.type == DamageType::undiminished ? monster.AD : Int64(1);
}

}  // namespace yunjie::Const
