#pragma once

#include <array>

#include "equipment/PieceKinds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// What one 大天使的叹息 takes.
constexpr int praisesNeeded = 7, phantomStonesNeeded = 30;

/// The two recipes (合成). They see only the unlocked pieces of the bag, and refuse in silence.
class Synthesis : public Component {
public:
    void start() override { initSynthesis(); }

    /// Shows what the player has towards each recipe.
    void initSynthesis();

    /// The whole endless collection, with every spare copy, becomes one 大天使的赞颂.
    void startSynthesis();
    static Offer startSynthesisOffer();

    /// Exactly seven fully boosted 赞颂 and thirty phantom stones become one 大天使的叹息.
    void startSynthesis1();
    static Offer startSynthesis1Offer();

    struct Cell {
        /// Shown while the bag has a piece for the cell.
        Label copies;

        FIELDS(copies);
    };

    std::array<Cell, collectionSize> cells;
    Label collectionText, praisesText, fantacyStoneText;
    Button praiseButton, sighButton;
    Label statusText{"只用背包里未锁定的装备；穿着的和锁定的不计入，也不会消耗。"};

private:
    void finish();
};

}  // namespace yunjie
