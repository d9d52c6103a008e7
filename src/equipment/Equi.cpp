/*
 * Draws the bag and the bar from the save record, and spends fate stones. Rows are rebuilt from
 * scratch, so they match the record's order at that moment.
 */
#include "equipment/Equi.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "equipment/FateStones.h"

namespace yunjie {
namespace {

void draw(std::vector<PieceRow>& rows, const std::vector<Data::EquiData>& pieces, auto rowOf) {
    rows.clear();
    std::ranges::transform(pieces, std::back_inserter(rows), rowOf);
}

}  // namespace

void Equi::openEqui() {
    draw(bagRows, player().playerEquies, bagRow);
    draw(barRows, player().playerEquipmentBar, barRow);
    backpackCapacity.text = fmt::format("容量:{}/{}", bagRows.size(), player().bagRoom());
}

void Equi::showNewArrivals() {
    // A different count tells that the bag has changed, and then everything is redrawn. Otherwise
    // the bar alone is redrawn.
    if (bagRows.size() != player().playerEquies.size()) return openEqui();
    draw(barRows, player().playerEquipmentBar, barRow);
}

Data::EquiData& Equi::angelEquiBoost(Data::EquiData& piece) const {
    // A stone is returned only while the player holds at least one, so the count cannot fall below
    // zero. The greater stone is tried first; a capped piece with room for less than 10 falls back
    // to the lesser. Without a usable stone the piece comes back unchanged.
    if (const FateStone* stone = fateStoneFor(piece)) {
        --(player().*stone->held);
        piece.equiBoost += stone->boost;
    }
    return piece;
}

}  // namespace yunjie
