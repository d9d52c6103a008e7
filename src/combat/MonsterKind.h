#pragma once

#include <string_view>

#include "core/MonsterData.h"

namespace yunjie {

/// One entry of the roster. Calling it with the difficulty multiplier builds a monster.
struct MonsterKind {
    enum class Growth {
        /// Attack, magic attack, defence and HP are multiplied by the difficulty multiplier.
        linear,
        /// The same, but the attack is multiplied twice.
        squaredAttack,
        none,
    };

    /// Names the picture under assets/monsters/.
    std::string_view id;
    std::string_view name;
    int type = DamageType::physical;
    int characteristic = 0;
    int talent = Talent::none, talentLv = 0;
    int level = 0;
    std::int64_t Exp = 0, AD = 0, AP = 0, Def = 0, HP = 0;
    float attackInterval = 0;
    /// Attacks in the first turn, instead of after its first interval.
    bool strikesFirst = false;

    struct Ratings {
        float criticalRate, criticalDamage, dodgeRate, injuryFreeRate, hitRate, brokenInjuryFreeRate;
    } ratings{};

    Growth growth = Growth::linear;

    Data::MonsterData operator()(Int64 x) const;

    Picture picture() const { return {"monsters/" + std::string(id)}; }
};

}  // namespace yunjie
