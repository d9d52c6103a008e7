// The words that pieces are named and described with.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace yunjie {

inline constexpr std::array<std::string_view, 5> equiCompleteness{"", "优质的", "精良的", "极品的", "完美的"};

/// By gem kind: the gem, and what it raises.
inline constexpr std::array<std::string_view, 4> equiType{"红宝石", "蓝宝石", "绿宝石", "黄宝石"};
inline constexpr std::array<std::string_view, 4> gemEffects{"攻击", "防御", "法力", "生命"};

/// By set type.
inline constexpr std::array<std::string_view, 4> setNames{"闪避", "免伤", "命中", "破免"};

/// Nothing for an index that the table does not have.
std::string_view wordAt(std::span<const std::string_view> table, int index);

/// The lowest quality has no colour.
std::string inQualityColor(std::string_view text, int quality);

/// A quality's name, in its colour.
std::string equiRank(int quality);

/// How the name of an endless piece begins.
std::string endlessEquiType(int setType);

}  // namespace yunjie
