#include "equipment/Equi.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "equipment/PieceKinds.h"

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

Data::EquiData& Equi::angelEquiBoost(Data::EquiData& piece) const {
    const bool capped = piece.equiQuality != PieceCode::angelFate && piece.equiQuality != PieceCode::tireless;
    const auto spend = [&](Int32& stones, int boost) {
        if (stones < 1 || (capped && piece.equiBoost + boost > boostCap)) return false;
        --stones;
        piece.equiBoost += boost;
        return true;
    };
    if (!spend(player().FateStone2, 10)) spend(player().FateStone1, 1);
    return piece;
}

}  // namespace yunjie
