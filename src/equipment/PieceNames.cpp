/*
 * Looks up the words and colours of pieces by index, where an index outside a table gives an empty
 * word and an empty colour leaves the text untagged.
 */
#include "equipment/PieceNames.h"

#include <fmt/format.h>

namespace yunjie {
namespace {

// Both tables are indexed by quality and must keep the same order.
constexpr std::string_view qualityNames[] = {"下品", "良品", "精品", "极品", "神圣", "无限"};
constexpr std::string_view qualityColors[] = {"", "#00FF00FF", "#0000FFFF", "#800080FF", "yellow", "#FF0000FF"};

}  // namespace

std::string_view wordAt(std::span<const std::string_view> table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : "";
}

std::string inQualityColor(std::string_view text, int quality) {
    const std::string_view color = wordAt(qualityColors, quality);
    return color.empty() ? std::string(text) : fmt::format("<color={}>{}</color>", color, text);
}

// Quality 0 gives plain 下品, quality 1 gives 良品 in green, and quality 6 an empty string.
std::string equiRank(int quality) { return inQualityColor(wordAt(qualityNames, quality), quality); }

std::string endlessEquiType(int setType) {
    return fmt::format("<color=#FF8B00>{}的</color>", wordAt(setNames, setType));
}

}  // namespace yunjie
