// Fate stones (命运石) boost the special and the synthesised pieces.
#pragma once

#include "core/PlayerManager.h"
#include "equipment/PieceKinds.h"

namespace yunjie {

struct FateStone {
    Int32 Data::PlayerSaveData::*held;
    int boost;
};

inline constexpr FateStone lesserFateStone{&Data::PlayerSaveData::FateStone1, 1};
inline constexpr FateStone greaterFateStone{&Data::PlayerSaveData::FateStone2, 10};

inline bool hasRoomFor(const Data::EquiData& piece, const FateStone& stone) {
    const bool capped = piece.equiQuality != PieceCode::angelFate && piece.equiQuality != PieceCode::tireless;
    return !capped || piece.equiBoost + stone.boost <= boostCap;
}

/// The stone that the next boost of this piece spends. Null if the player has none that it can take.
inline const FateStone* fateStoneFor(const Data::EquiData& piece) {
    for (const FateStone* stone : {&greaterFateStone, &lesserFateStone}) {
        if (player().*stone->held >= 1 && hasRoomFor(piece, *stone)) return stone;
    }
    return nullptr;
}

}  // namespace yunjie
