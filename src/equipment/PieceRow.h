#pragma once

#include "core/EquiData.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// One piece as the bag or the equipped bar lists it.
struct PieceRow {
    Picture icon;
    Label text;
    /// What the piece gives, in a few words.
    Label summary;
    Object lockMarker;

    /// Only in the bag. A piece that no fight drops is `rare`, and is not sold at a single tap.
    Label price;
    Object rare;

    /// Only on the bar. The lock says why a boost would do nothing.
    Button boostButton{.shown = false};
    Label boostLock{.shown = false};

    FIELDS(icon, text, summary, lockMarker, price, rare, boostButton, boostLock);
};

PieceRow bagRow(const Data::EquiData& piece);
PieceRow barRow(const Data::EquiData& piece);

Picture pieceIcon(const Data::EquiData& piece);

}  // namespace yunjie
