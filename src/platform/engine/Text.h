// Texts are UTF-8 throughout.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yunjie {

/// A text of a record, which may be absent. An absent text shows as nothing.
struct Text : std::optional<std::string> {
    using optional::optional;

    const std::string& str() const;

    // The comparisons of `optional` are ambiguous between two derived objects.
    template <std::same_as<Text> T>
    friend bool operator==(const T& a, const T& b) {
        return a.has_value() == b.has_value() && a.str() == b.str();
    }
};

/// The length in 16-bit text units, in which the limits on names and logs are given.
std::size_t utf16Length(std::string_view text);

std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A real as the player reads it: rounded short of the digits that sums in single precision get wrong, without
/// trailing zeros and never with an exponent. "315.5", not "315.4998".
std::string realText(float value);

/// The value of a decimal integer that fills the whole text and fits 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace yunjie

template <>
struct fmt::formatter<yunjie::Text> : fmt::formatter<std::string_view> {
    auto format(const yunjie::Text& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(text.str(), context);
    }
};
