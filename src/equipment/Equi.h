#pragma once

#include <vector>

#include "equipment/PieceRow.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// The player's equipment: makes the pieces, and draws the bag, the equipped bar and the detail of one piece.
///
/// Equi.cpp holds the lists and the boost, PieceDetail.cpp the detail, Drops.cpp and MadePieces.cpp the generators.
class Equi : public Component, public Single<Equi> {
public:
    Equi() : Single(this) {}

    void turnedOn() override { openEqui(); }

    /// Redraws from the save record.
    void openEqui();

    /// Offline drops reach the bag without a redraw, and fate stones the purse. This shows whatever has come.
    void showNewArrivals();

    void detailedAttribute(const Data::EquiData& piece);

    /// Spends one fate stone on the piece, if it can take one.
    Data::EquiData& angelEquiBoost(Data::EquiData& piece) const;

    /// A drop of the current tower for this difficulty and area; a blank piece in towers 2 and 3.
    Data::EquiData equiGeneration(int stage, int area) const;

    /// What a wooden (1), iron (2) or gold (3) box holds. Box 4 holds a piece for slot 0.
    Data::EquiData endlessEquiGeneration(int box) const;

    // Each of these appends its piece to the bag, however full that is.
    void angelGeneration() const;
    void dingZhi1() const;
    void dingZhi2() const;
    void dingZhi3() const;
    void angelPraiseGeneration() const;
    void angelTanxiGeneration() const;
    /// The piece of box 4, at a price of 1.
    void endlessEqui0() const;

    /// In the order of the record's lists. The record may have more pieces at its end than there are rows.
    std::vector<PieceRow> bagRows, barRows;
    Label backpackCapacity;

    struct DetailLine {
        Label text;

        FIELDS(text);
    };

    Object equipmentDetailedAttributeDisplay;
    Picture detailIcon;
    Label equiName, equiLevel, equiClass, equiQuality, equiFixedAttribute;
    std::vector<DetailLine> detailEntries;
};

}  // namespace yunjie
