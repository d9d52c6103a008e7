#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Fields.h"

namespace yunjie {

/// Contribution buys lasting bonuses in nine tiers. A tier that is reached takes effect at the next start.
class Contribute : public Component {
public:
    static constexpr int tierCount = 9;

    /// The contribution that a tier, counted from 1, takes.
    static constexpr int thresholdOf(int tier) { return 70 << (tier - 1); }

    struct TierRow {
        Label title, bonuses;
        Object reached;

        FIELDS(title, bonuses, reached);
    };

    void start() override { initContribute(); }
    void initContribute();
    void calContributeAdd();
    void showPoints();

    Label c1Text, cExpText, cDmgText, cIntervalText, cDiamondText, cEquiGiveText;
    std::array<TierRow, tierCount> tierRows;
};

}  // namespace yunjie
