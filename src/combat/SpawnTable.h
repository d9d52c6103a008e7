// Which monsters live where.
#pragma once

#include <set>
#include <vector>

#include "combat/MonsterKind.h"

namespace yunjie {

/// Each member of a team is chosen by a real draw from 0 to this.
constexpr float highestSpawnRoll = 200;

constexpr Int64 difficultyMultiplier(Int32 difficulty) { return difficulty <= 1 ? Int64(5) : 15 * (difficulty - 1); }

/// Null where the tower has no such area.
const MonsterKind* kindAt(int tower, int area, float roll);

struct Habitat {
    const MonsterKind* kind;
    /// Empty for the three kinds of tower 0 that are only rumoured.
    std::set<int> areas;
};

/// The kinds of a tower, in the order in which the player meets them.
std::vector<Habitat> rosterOf(int tower);

}  // namespace yunjie
