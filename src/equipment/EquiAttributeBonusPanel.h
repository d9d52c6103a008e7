#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// Shows what the worn pieces add up to. Fights work out their own sums.
class EquiAttributeBonusPanel : public Component, public Single<EquiAttributeBonusPanel> {
public:
    EquiAttributeBonusPanel() : Single(this) {}

    void turnedOn() override { refreshEquiAttributeBonusPanel(); }
    void refreshEquiAttributeBonusPanel();

    Label ADText, APText, DefText, maxHPText;
    Label attackIntervalText, criticalRateText, criticalDamageText;
    Label dodgeRateText, injuryFreeRateText, hitRateText, brokingRateText;
    Label equiSTRText, equiAGIText, equiINTText, equiCONText;
    Label equiNumbText;
};

}  // namespace yunjie
