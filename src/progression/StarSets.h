// The two seven-star sets (七星), and how their stars are described. combat/Stars.h has what they do in a fight.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Gates.h"

namespace yunjie {

constexpr int starCount = 7, highestStarLevel = 30;

struct StarSet {
    Int32 Data::PlayerSaveData::*starField;
    Int32 Data::PlayerSaveData::*levelField;
    Gate gate;
    std::string_view name;

    /// 0 while none is picked.
    Int32& star() const { return player().*starField; }
    Int32& level() const { return player().*levelField; }
    bool hasStar() const { return star() >= 1 && star() <= starCount; }
};

inline constexpr std::array<StarSet, 2> starSets{{
    {&Data::PlayerSaveData::sevenStar, &Data::PlayerSaveData::sevenStarLv, {5}, "七星"},
    {&Data::PlayerSaveData::sevenStar2, &Data::PlayerSaveData::sevenStar2Lv, {8}, "第二七星"},
}};

// These take a star from 1 to `starCount`.
std::string_view starName(int star);

/// What the star does, and how often at the highest level.
std::string starSummary(int star);

/// What the star does, and how often at this level.
std::string starDescription(int star, Int32 level);

}  // namespace yunjie
