/*
 * Turns markup into runs of text that each carry the innermost open colour and size, and makes
 * foreign text fit to stand in such markup. The two directions meet in the word joiner: literal()
 * puts it behind a "<" that might open a tag, and parseRichText() then shows the "<" and drops the
 * joiner. A tag that cannot be understood is not an error but stays in the text.
 */
#include "platform/engine/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/engine/Text.h"

namespace yunjie {
namespace {

// A "<" followed by this invisible character opens no tag.
constexpr std::string_view wordJoiner = "\u2060";

constexpr std::pair<std::string_view, Rgb> namedColors[] = {
    {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"brown", 0xA52A2A},
};

/// The colours and sizes that are open at some point of a text, innermost last.
struct OpenTags {
    // Colours and sizes are stacked apart, so the two kinds need not nest: in
    // "<color=red><size=20>a</color>b" the b keeps its size and loses only the colour.
    std::vector<Rgb> colors;
    std::vector<int> sizes;

    /// Takes what stands between "<" and ">"; false if that is not a tag here.
    bool take(std::string_view tag) {
        // A closing tag with nothing open gives false, and so is shown as text.
        if (tag == "/color") return close(colors);
        if (tag == "/size") return close(sizes);
        if (tag.starts_with("color=")) {
            const auto color = parseColor(tag.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        const auto size = tag.starts_with("size=") ? parseInteger(tag.substr(5)) : std::nullopt;
        if (!size || *size < 1 || *size > 999) return false;
        sizes.push_back(static_cast<int>(*size));
        return true;
    }

    static bool close(auto& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    template <class T>
    static std::optional<T> innermost(const std::vector<T>& open) {
        return open.empty() ? std::nullopt : std::optional(open.back());
    }
};

// Relative luminance from 0 for black to 1 for white, with a plain power of 2.2 as the gamma
// curve.
double luminance(const std::array<double, 3>& rgb) {
    const auto linear = [](double channel) { return std::pow(channel / 255, 2.2); };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

/// The bytes of a leading character that breaks the line or steers the writing direction; 0 for any other.
std::size_t layoutControlLength(std::string_view text) {
    // The text must not be empty. Without the cast, a signed char would make every byte of a
    // multi-byte character count as a control character.
    if (static_cast<unsigned char>(text[0]) < ' ') return 1;
    if (text.starts_with("\xC2\x85")) return 2;
    const std::string_view first = text.substr(0, 3);
    // U+2028 to U+202E here, and U+2066 to U+2069 below, compared as UTF-8 bytes.
    const bool separatorOrOverride = first >= "\xE2\x80\xA8" && first <= "\xE2\x80\xAE";
    const bool isolate = first >= "\xE2\x81\xA6" && first <= "\xE2\x81\xA9";
    return first.size() == 3 && (separatorOrOverride || isolate) ? 3 : 0;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view markup) {
    // The tag has 17 characters and sizeof counts the closing zero too, so the search for ">"
    // stays short however long the text behind a stray "<" is.
    constexpr std::size_t longestTag = sizeof "<color=#RRGGBBAA>";
    std::vector<TextRun> runs;
    OpenTags open;
    while (!markup.empty()) {
        const auto tagEnd = markup.starts_with('<') ? markup.substr(0, longestTag).find('>') : markup.npos;
        if (tagEnd != markup.npos && open.take(markup.substr(1, tagEnd - 1))) {
            markup.remove_prefix(tagEnd + 1);
            continue;
        }
        const auto color = OpenTags::innermost(open.colors);
        const auto size = OpenTags::innermost(open.sizes);
        // A run begins only when there is text to put in and its style differs from the last, so
        // "<color=red></color>" leaves no empty run.
        if (runs.empty() || runs.back().color != color || runs.back().size != size) runs.push_back({"", color, size});

        // A "<" that reaches this line opened no tag. It is taken alone, since find() would give 0
        // and the loop would stand still.
        const std::size_t length = markup.starts_with('<') ? 1 : std::min(markup.find('<'), markup.size());
        runs.back().text += markup.substr(0, length);
        markup.remove_prefix(length);
        if (markup.starts_with(wordJoiner)) markup.remove_prefix(wordJoiner.size());
    }
    return runs;
}

std::optional<Rgb> parseColor(std::string_view text) {
    for (const auto& [name, color] : namedColors) {
        if (text == name) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // The digits must reach the end: "#12G456" stops at the G and is refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // Eight digits end in the alpha, which the shift drops: 0x11223380 becomes 0x112233.
    return text.size() == 9 ? digits >> 8 : digits;
}

Rgb readable(Rgb color) {
    // A contrast of 5 to 1 against the lightest surface of the theme.
    constexpr double leastLuminance = 0.32;
    std::array<double, 3> rgb{double(color >> 16 & 0xFF), double(color >> 8 & 0xFF), double(color & 0xFF)};
    while (luminance(rgb) < leastLuminance) {
        // Each round moves every channel 8 percent of its way to white, so black goes from 0 to
        // 20.4 first. The luminance nears 1, so the loop ends.
        for (double& channel : rgb) channel += (255 - channel) * 0.08;
    }
    return Rgb(rgb[0]) << 16 | Rgb(rgb[1]) << 8 | Rgb(rgb[2]);
}

std::string literal(std::string_view foreign) {
    std::string safe;
    while (!foreign.empty()) {
        const std::size_t control = layoutControlLength(foreign);
        safe += control > 0 ? ' ' : foreign[0];
        foreign.remove_prefix(std::max<std::size_t>(control, 1));
        // The character just copied is already removed, so this looks at what follows it.
        const bool mayOpenTag = foreign.starts_with("color") || foreign.starts_with("size") || foreign.starts_with('/');
        if (safe.back() == '<' && mayOpenTag) safe += wordJoiner;
    }
    return safe;
}

// literal() turns a U+2069 within the name into a space, so the name cannot end its own isolate
// early.
std::string isolated(std::string_view name) { return name.empty() ? "" : "\u2068" + literal(name) + "\u2069"; }

}  // namespace yunjie
