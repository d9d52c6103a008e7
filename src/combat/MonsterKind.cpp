/*
 * Turns a roster entry into a fresh monster by scaling its combat values with the difficulty
 * multiplier, while level, Exp, talents and ratings are taken over unscaled.
 */
#include "combat/MonsterKind.h"

namespace yunjie {

Data::MonsterData MonsterKind::operator()(Int64 x) const {
    // Growth::none ignores the multiplier. Otherwise, at x = 5, an AD of 10 becomes 50, or 250
    // under squaredAttack.
    const Int64 scale = growth == Growth::none ? Int64(1) : x;
    return {.name = std::string(name),
            .type = type,
            .characteristic = characteristic,
            .talent = talent,
            .talentLv = talentLv,
            .level = level,
            .Exp = Exp,
            .AD = growth == Growth::squaredAttack ? AD * scale * scale : AD * scale,
            .AP = AP * scale,
            .Def = Def * scale,
            .HP = HP * scale,
            .maxHP = HP * scale,
            .attackInterval = attackInterval,
            .attackTiming = strikesFirst ? attackInterval : 0,
            .criticalRate = ratings.criticalRate,
            .criticalDamage = ratings.criticalDamage,
            .dodgeRate = ratings.dodgeRate,
            .injuryFreeRate = ratings.injuryFreeRate,
            .hitRate = ratings.hitRate,
            .brokenInjuryFreeRate = ratings.brokenInjuryFreeRate};
}

}  // namespace yunjie
