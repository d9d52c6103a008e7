/*
 * Turns a piece into the row that a list shows: icon, name, summary and lock marker. `bagRow` and
 * `barRow` share `rowOf` and differ in which pieces show their boost, and in the button that only
 * the bar has. The summary of anything but a drop comes from the same sums that the bar is added
 * up with.
 */
#include "equipment/PieceRow.h"

#include <algorithm>

#include "core/BarSums.h"
#include "equipment/FateStones.h"
#include "equipment/PieceKinds.h"
#include "equipment/PieceNames.h"

namespace yunjie {
namespace {

using Data::EquiData;

// A gem of `equiMT` 1 gives a plain amount, another a percentage. The entries of both lists are
// counted together, as in 攻击+12% · 3词条, and the count is left out when it is 0.
std::string dropSummary(const EquiData& piece) {
    const float value = piece.equiFixedAttribute;
    const std::string amount = piece.equiMT == 1 ? toText(toInt64(value)) : realText(value) + "%";
    const std::size_t entries = piece.equip4Attribute.size() + piece.equipExtraEntries.size();
    std::string summary = fmt::format("{}+{}", wordAt(gemEffects, piece.equiClass), amount);
    return entries == 0 ? summary : fmt::format("{} · {}词条", summary, entries);
}

std::string summaryOf(const EquiData& piece) {
    if (isDrop(piece)) return dropSummary(piece);
    BarSums sums;
    addPiece(sums, piece);
    // The largest rate stands for the piece, as the sums start empty and hold nothing else.
    const float rate = std::ranges::max(sums.rates);
    if (piece.isEndless && !piece.isSynthesis) {
        return fmt::format("{}号位 · {}率+{}%", piece.equiClass, wordAt(setNames, piece.equiType), realText(rate));
    }
    std::vector<std::string> gains;
    // A multiplier of 1 changes nothing and is left out, while 1.5 reads 四维+50%. If neither gain
    // applies, the summary is empty.
    if (sums.multiplier > 1) gains.push_back(fmt::format("四维+{}%", (sums.multiplier - 1) * 100));
    if (rate > 0) gains.push_back(fmt::format("四率+{}%", realText(rate)));
    return fmt::format("{}", fmt::join(gains, " · "));
}

// `grades` are matched against `equiLevel`. An endless piece shows a boost only if it is
// synthesised.
bool showsBoost(const EquiData& piece, std::initializer_list<int> grades) {
    return piece.isSynthesis || (!piece.isEndless && std::ranges::count(grades, piece.equiLevel.get()) > 0);
}

PieceRow rowOf(const EquiData& piece, bool withBoost) {
    return {.icon = pieceIcon(piece),
            .text = {withBoost ? fmt::format("{}+{}", piece.equiName, piece.equiBoost) : piece.equiName.str()},
            .summary = {summaryOf(piece)},
            .lockMarker = {piece.equiLock}};
}

}  // namespace

PieceRow bagRow(const EquiData& piece) {
    return rowOf(piece, showsBoost(piece, {PieceCode::angelShelter, PieceCode::angelFate}));
}

PieceRow barRow(const EquiData& piece) {
    // One answer decides both the name and the button, so the boost is shown exactly where it can
    // be raised. `tireless` counts here but not in the bag.
    const bool boostable = showsBoost(piece, {PieceCode::angelShelter, PieceCode::angelFate, PieceCode::tireless});
    PieceRow row = rowOf(piece, boostable);
    row.boostButton.shown = boostable;
    return row;
}

// Special and angel pieces have a picture for each quality code. The others are numbered by set if
// endless and by gem kind if not: a gem of kind 2 with `equiMT` 1 gets icons/sinGem2.
Picture pieceIcon(const EquiData& piece) {
    if (piece.isSpecial() || isAngelPiece(piece)) return {fmt::format("icons/piece{}", piece.equiQuality)};
    const std::string_view family = piece.isEndless ? "endless" : piece.equiMT == 1 ? "sinGem" : "gem";
    const int kind = piece.isEndless ? piece.equiType : piece.equiClass;
    // A set or kind out of range falls back to the picture of the bag.
    if (!isIndex(kind, piece.isEndless ? setTypeCount : gemKindCount)) return {"icons/bag"};
    return {fmt::format("icons/{}{}", family, kind)};
}

}  // namespace yunjie
