// The four towers, by `curMT`.
#pragma once

#include <array>
#include <string_view>

#include "core/SaveData.h"

namespace yunjie {

struct Tower {
    std::string_view name;
    int difficulties;
    int areas;
    Int32 Data::PlayerSaveData::*maxArea;
};

inline constexpr std::array<Tower, 4> towers{{
    {"迷惘", 19, 25, &Data::PlayerSaveData::maxAreaForMT0},
    {"罪域", 7, 15, &Data::PlayerSaveData::maxAreaForMT1},
    {"葬地", 16, 20, &Data::PlayerSaveData::maxAreaForMT2},
    {"地星", 7, 15, &Data::PlayerSaveData::maxAreaForMT3},
}};

/// Towers 0 and 1 are fought with all equipment and drop more of it.
constexpr bool isLowerTower(int curMT) { return curMT == 0 || curMT == 1; }

/// Towers 2 and 3 are fought with the attributes almost alone, against monsters with talents.
constexpr bool isUpperTower(int curMT) { return curMT == 2 || curMT == 3; }

constexpr bool isTower(int curMT) { return isLowerTower(curMT) || isUpperTower(curMT); }

}  // namespace yunjie
