// How the kinds of piece are told apart. Special pieces answer to `EquiData::isSpecial`.
#pragma once

#include "core/BarSums.h"

namespace yunjie {

/// Fate stones raise a piece this far, unless it is one of the two without a cap.
constexpr int boostCap = 900;

/// 弑神, which comes with custom package 2: how often a swing adds it, in percent, and how many times the combat
/// power it deals.
constexpr int soulStrikeChance = 20, soulStrikePower = 5;

/// A gem from a won fight.
inline bool isDrop(const Data::EquiData& piece) { return !piece.isEndless && !piece.isSpecial(); }

/// One of the two pieces that the recipes make.
inline bool isAngelPiece(const Data::EquiData& piece) {
    return piece.isEndless &&
           (piece.equiQuality == PieceCode::angelPraise || piece.equiQuality == PieceCode::angelSigh);
}

/// The endless pieces form a collection of one cell for each slot of each set.
constexpr int collectionSize = setTypeCount * setSlotCount;

/// The slots that a box's piece may be for, both ends included.
struct SlotRange {
    int first, last;
};

constexpr int firstSlot = 0, lastSlot = setSlotCount - 1;
constexpr SlotRange woodenBoxSlots{1, lastSlot - 1}, ironBoxSlots{1, lastSlot}, goldBoxSlots{0, lastSlot};

/// Counted set by set, and within a set slot by slot.
inline std::optional<int> collectionCell(const Data::EquiData& piece) {
    if (!piece.isEndless || !isIndex(piece.equiType, setTypeCount) || !isIndex(piece.equiClass, setSlotCount))
        return {};
    return piece.equiType.get() * setSlotCount + piece.equiClass.get();
}

}  // namespace yunjie
