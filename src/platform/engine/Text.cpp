/*
 * Measures, cuts, prints and parses UTF-8 text without keeping any state; the views that trimming
 * and splitting return point into the caller's text, which must outlive them.
 */
#include "platform/engine/Text.h"

#include <charconv>
#include <cmath>

namespace yunjie {

const std::string& Text::str() const {
    static const std::string nothing;
    return has_value() ? value() : nothing;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const unsigned char byte : text) {
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        // "é" is the bytes C3 A9 and counts 1, since A9 only continues it; a four-byte character
        // counts 2.
        length += startsCharacter + needsSurrogatePair;
    }
    return length;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string realText(float value) {
    const float size = std::abs(value);
    const int decimals = size < 0.1f ? 5 : size < 1 ? 4 : size < 100 ? 3 : size < 10'000 ? 2 : 1;
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // At least one decimal is printed, so the point stops the erasing: 100 goes from "100.00" to
    // "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops quietly at the first unfit character, so "12a" is refused only by
    // comparing `stop`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace yunjie
