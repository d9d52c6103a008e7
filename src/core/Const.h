// Functions that many panels share. They keep no state, so `Const` is a namespace; combat/Formulas.h adds to it.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Numbers.h"

namespace yunjie::Const {

/// The number display: "123,456", and from seven digits on "1,235A", with the units A (10^3) to H (10^24).
std::string convertData(std::string_view num);
std::string convertData(Int64 number);
constexpr std::string_view unitsLegend = "单位：A=千，B=百万，C=十亿，直到H，每级×1000";

/// A round number as it is spoken: "5万", "10亿". Any other is given in full.
std::string spoken(Int64 number);

/// A number from 1 to 99 in Chinese numerals: "二十五".
std::string numeral(int number);

/// A number from 1 to 99 as it counts before a measure word: "两座", and otherwise as `numeral` gives it.
std::string counted(int number);

// The decimal counters: exact at any length. `convert` passes the result through the number display.
std::string stringAddCal(std::string_view x, std::string_view y, bool convert);
std::string stringSubCal(std::string_view x, std::string_view y, bool convert);

/// Whether the record's `vipType` is the operator's marker, or a contributor's.
bool isPm();
bool isContriVip();

}  // namespace yunjie::Const
