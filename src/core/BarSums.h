// What the worn pieces add up to.
#pragma once

#include <array>
#include <vector>

#include "core/EquiData.h"

namespace yunjie {

/// The dodge, injury-free, hit and broking rates, indexed by set type.
using Rates = std::array<float, setTypeCount>;

namespace Rate {
constexpr int dodge = 0, injuryFree = 1, hit = 2, broking = 3;
}

namespace Gem {
constexpr int attack = 0, defence = 1, mana = 2, hp = 3;
}

/// A saved piece may hold any number where a gem kind, a set type or a slot belongs.
constexpr bool isIndex(int value, int count) { return value >= 0 && value < count; }

struct BarSums {
    /// By gem kind: from the drops of tower 0, and of tower 1.
    std::array<float, gemKindCount> percent{}, flat{};
    Int64 STR, AGI, INT, CON;
    float criticalRate = 0, criticalDamage = 0, intervalCut = 0;
    Rates rates{};
    /// Multiplies all four attributes.
    float multiplier = 1;
};

/// What a special or synthesised piece does. A rate of 0 means no rates at all, however boosted it is.
struct FixedEffect {
    float multiplier = 0;
    int rate = 0;
    int rateInUpperTowers = 0;
};

FixedEffect fixedEffectOf(const Data::EquiData& piece);

/// What each set gives for five different slots worn, or for all seven.
Rates setBonuses(const std::vector<Data::EquiData>& bar);

/// Adds what one piece gives by itself, without its set.
void addPiece(BarSums& sums, const Data::EquiData& piece);

/// Every piece counts.
BarSums fullWalk(const std::vector<Data::EquiData>& bar);

/// For towers 2 and 3: only the special pieces count.
BarSums reducedWalk(const std::vector<Data::EquiData>& bar);

}  // namespace yunjie
