// A monster in a fight. Never saved.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Controls.h"
#include "platform/engine/Fields.h"

namespace yunjie {

/// What a monster's hit is made of.
namespace DamageType {
constexpr int physical = 0, magic = 1, shareOfHp = 2, undiminished = 9;
}

/// 荆棘, 虚空, 吸血, 治愈, 杀生.
namespace Talent {
constexpr int none = 0, thorns = 1, voidStep = 2, lifeSteal = 3, healing = 5, slaughter = 6;
}

inline constexpr std::array<std::string_view, 9> monsterClassNames{"普通", "精英", "领主", "史诗", "传说",
                                                                   "魔王", "耀世", "神圣", "原初"};

namespace Data {

struct MonsterData {
    std::string name;
    /// A `DamageType`.
    Int32 type;
    /// Extra hits with each attack.
    Int32 characteristic;
    /// A `Talent`, which fires in 10 of 100 cases for each level.
    Int32 talent, talentLv;
    /// The monster class, 0 to 8.
    Int64 level;
    Int64 Exp, AD, AP, Def, HP, maxHP;
    float attackInterval = 0, attackTiming = 0;
    float criticalRate = 0, criticalDamage = 0, dodgeRate = 0, injuryFreeRate = 0, hitRate = 0;
    /// The part of the player's injury-free rate that a hit ignores.
    float brokenInjuryFreeRate = 0;

    bool operator==(const MonsterData&) const = default;

    FIELDS(name, type, characteristic, talent, talentLv, level, Exp, AD, AP, Def, HP, maxHP, attackInterval,
           attackTiming, criticalRate, criticalDamage, dodgeRate, injuryFreeRate, hitRate, brokenInjuryFreeRate);
};

/// A member of the main fight's team, with its row on the screen.
struct Monster {
    Label monsterHPText;
    Slider monsterHPSlider;
    MonsterData monsterData;
    Picture monsterImage;
    Label monsterNameText;

    FIELDS(monsterHPText, monsterHPSlider, monsterData, monsterImage, monsterNameText);
};

}  // namespace Data
}  // namespace yunjie
