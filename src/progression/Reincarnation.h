#pragma once

#include <functional>

#include "core/EquiData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// Rebirth (转生) trades the level, the gold and the ordinary pieces for lasting gains. The grand rebirth (大梦千秋) is
/// the same step under far higher requirements, and spares fewer pieces.
class Reincarnation : public Component {
public:
    /// What the next grand rebirth needs.
    struct GrandRequirement {
        Int64 level, rebirths;

        bool met() const;
    };

    /// `leave` closes the panel and whatever led to it.
    explicit Reincarnation(std::function<void()> leave) : leavePanel(std::move(leave)) {}

    void turnedOn() override;

    /// The way in: the panel, or a warning while there are free points, which a rebirth would waste.
    void check();
    void refreshrReincarnationPanel();

    void transmigration();
    void daMengQianQiu();
    static Offer transmigrationOffer();
    static Offer daMengQianQiuOffer();

    static GrandRequirement grandRequirement();

    /// How much of the allocated points a rebirth carries over, in percent.
    static int carriedPercent();

    /// The warning, and the panel.
    Object GOCheck, GORein;
    Label reincarnationLvText, lossLvText, inheritedAttribute;
    /// What the next rebirth adds, and the totals so far.
    Label ExpRateText, DmgRateText, injuryFreeRateText, hitRateText;
    Label ExpRateAllText, DmgRateAllText, injuryFreeRateAllText, hitRateAllText;
    Slider levelSlider;
    Button reincarnationButton;

private:
    void beReborn(bool (*survives)(const Data::EquiData&));

    std::function<void()> leavePanel;
};

}  // namespace yunjie
