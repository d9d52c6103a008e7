/*
 * Formats numbers for display and does exact arithmetic on decimal counters kept as text. The
 * Int64 display goes through the text version. The counter functions parse both operands,
 * calculate without a length limit and return text again, shortened on request.
 */
#include "core/Const.h"

#include <array>
#include <boost/multiprecision/cpp_int.hpp>

#include "core/PlayerManager.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie::Const {
namespace {

using Counter = boost::multiprecision::cpp_int;

/// Not the library's own parser, which reads a leading 0 as octal.
Counter parseCounter(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // The sign is already off, so only digits may remain: an empty text, a lone sign and "+-5" all
    // throw, while "007" is read as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) {
        throw std::invalid_argument("a decimal counter holds something other than digits");
    }
    Counter value;
    for (const char digit : text) value = value * 10 + (digit - '0');
    return negative ? Counter(-value) : value;
}

std::string counterText(const Counter& value, bool convert) { return convert ? convertData(value.str()) : value.str(); }

std::string withSeparators(std::string digits) {
    // Works from the right, so that an inserted comma does not shift the positions still to come.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// Adds one in the text itself, carrying leftwards: "129" becomes "130", and "999" runs out of
// digits and becomes "1000".
std::string plusOne(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return digits;
        *digit = '0';
    }
    return "1" + digits;
}

}  // namespace

std::string convertData(std::string_view num) {
    constexpr std::string_view units = "ABCDEFGH";
    // The sign is set aside so that it does not count as a digit when the unit is chosen.
    if (num.starts_with('-')) return "-" + convertData(num.substr(1));
    if (num.size() <= 6) return withSeparators(std::string(num));

    // Past the last unit, the kept part simply grows.
    const std::size_t unit = std::min((num.size() - 6) / 3, units.size() - 1);
    const std::string kept(num.substr(0, num.size() - 3 * (unit + 1)));
    // The first dropped digit decides the rounding. The unit is not chosen again after a carry, so
    // 999999999 shows as "1,000B".
    return withSeparators(num[kept.size()] >= '5' ? plusOne(kept) : kept) + units[unit];
}

std::string convertData(Int64 number) { return convertData(toText(number)); }

std::string spoken(Int64 number) {
    // The larger unit is tried first: 1000000000 gives "10亿", while 150000000 is no whole number
    // of 亿 and gives "15000万". Zero is divisible by both and is kept out, so it stays "0".
    constexpr std::pair<int, std::string_view> units[] = {{100'000'000, "亿"}, {10'000, "万"}};
    for (const auto& [size, unit] : units) {
        if (number != 0 && number % size == 0) return fmt::format("{}{}", number / size, unit);
    }
    return toText(number);
}

std::string numeral(int number) {
    constexpr std::array<std::string_view, 10> digits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const int tens = number / 10;
    // 10 gives "十" without a leading "一", and 20 gives "二十" with nothing after it. From 100 on,
    // digits.at throws.
    return fmt::format("{}{}{}", tens > 1 ? digits.at(tens) : "", tens > 0 ? "十" : "", digits.at(number % 10));
}

std::string counted(int number) { return number == 2 ? "两" : numeral(number); }

std::string stringAddCal(std::string_view x, std::string_view y, bool convert) {
    return counterText(parseCounter(x) + parseCounter(y), convert);
}

std::string stringSubCal(std::string_view x, std::string_view y, bool convert) {
    return counterText(parseCounter(x) - parseCounter(y), convert);
}

bool isPm() { return player().vipType.str() == settings().text("marker.pm"); }

bool isContriVip() { return player().vipType.str() == settings().text("marker.contriVip"); }

}  // namespace yunjie::Const
