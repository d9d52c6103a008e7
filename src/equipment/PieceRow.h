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

    /// Only on the bar.
    Button boostButton{.shown = false};

    FIELDS(icon, text, summary, lockMarker, boostButton);
};

PieceRow bagRow(const Data::EquiData& piece);
PieceRow barRow(const Data::EquiData& piece);

Picture pieceIcon(const Data::EquiData& piece);

}  // namespace yunjie
