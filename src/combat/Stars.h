// The seven-star skills (七星) at work in a fight. The player picks one star in each of two sets; each picked star
// draws its own roll at its own moment, set 1 before set 2.
#pragma once

#include <string_view>

#include "core/MonsterData.h"
#include "core/PlayerData.h"
#include "platform/engine/FightLog.h"

namespace yunjie {

namespace Star {
constexpr int tanLang = 1, poJun = 2, wuQu = 3, wenQu = 4, shangSheng = 5, duE = 6, siMing = 7;

/// The share of some HP that a star heals or takes.
constexpr int tanLangPercent = 10, poJunPercent = 10, shangShengPercent = 30, duEPercent = 25;
/// 武曲 adds this many times the swing's damage.
constexpr int wuQuMultiple = 100;
}  // namespace Star

/// How often a star fires, in percent.
struct StarChance {
    static StarChance of(int star);

    float at(Int32 level) const { return atFirst + perLevel * toFloat(level); }

    float atFirst = 0, perLevel = 1;
};

/// Where the fights differ in how they use the stars.
struct StarRules {
    /// Set 2 fires by its own level, not by that of set 1.
    bool ownLevels = false;
    /// 文曲 and 度厄 strike only a monster that the player out-rates.
    bool needsRatings = false;
    /// 破军 fires even at a monster that the swing has already felled.
    bool poJunOnTheFallen = false;
};

/// The stars in one exchange between the player and one monster.
struct Stars {
    Data::PlayerData& hero;
    Data::MonsterData& monster;
    FightLog& log;
    StarRules rules;

    /// 破军, 武曲 and 上生, after a swing of the player that did not miss.
    void afterSwing(Int64 damage) const;

    /// 司命: what is left of a monster's hit.
    Int64 ward(Int64 damage) const;

    /// 贪狼, 文曲 and 度厄, after the player has taken a hit.
    void afterHurt() const;

private:
    void heal(Int64 amount) const;
    void strikeBack(std::string_view star, Int64 damage, std::string_view effect) const;
    void announce(std::string_view star, std::string_view effect) const;
};

}  // namespace yunjie
