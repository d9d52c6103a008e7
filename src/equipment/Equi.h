#pragma once

#include "core/EquiData.h"
#include "platform/Component.h"
#include "platform/Controls.h"

namespace yunjie {

/// The player's equipment: makes the pieces, and draws the bag and the equipped bar.
class Equi : public Component, public Single<Equi> {
public:
    Equi() : Single(this) {}

    void start() override { openEqui(); }

    /// Redraws from the save record.
    void openEqui();

    /// A drop of the current tower for this difficulty and area; a blank piece in towers 2 and 3.
    Data::EquiData equiGeneration(int stage, int area) const;

    Label backpackCapacity;
};

}  // namespace yunjie
