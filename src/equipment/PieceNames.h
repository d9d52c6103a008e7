// The words that pieces are named with.
#pragma once

#include <array>
#include <string_view>

namespace yunjie {

inline constexpr std::array<std::string_view, 5> equiCompleteness{"", "优质的", "精良的", "极品的", "完美的"};

/// By gem kind.
inline constexpr std::array<std::string_view, 4> equiType{"红宝石", "蓝宝石", "绿宝石", "黄宝石"};

/// By quality. The lowest has no colour.
inline constexpr std::array<std::string_view, 6> qualityColors{"",          "#00FF00FF", "#0000FFFF",
                                                               "#800080FF", "yellow",    "#FF0000FF"};

}  // namespace yunjie
