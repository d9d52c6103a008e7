// The game's markup: <color=…> and <size=…> with their closing tags. Everything else is shown as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yunjie {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

struct TextRun {
    std::string text;
    std::optional<Rgb> color;
    std::optional<int> size;

    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseRichText(std::string_view markup);

/// A colour's name, "#RRGGBB" or "#RRGGBBAA". The alpha is dropped: every text must stay readable.
std::optional<Rgb> parseColor(std::string_view text);

/// The colour itself, or a paler one of the same hue if it is too dark for the night sky.
Rgb readable(Rgb color);

/// Makes a text from outside, such as another player's name, safe to put into markup: its tags show as they stand,
/// it stays on one line, and it cannot turn the writing direction of what follows.
std::string literal(std::string_view foreign);

/// A name from outside, made literal, between the marks of a first strong isolate (U+2068 … U+2069): one that is
/// written from right to left then turns neither the line that holds it nor the numbers beside it around. An empty
/// name stays empty.
std::string isolated(std::string_view name);

}  // namespace yunjie
