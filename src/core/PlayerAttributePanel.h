#pragma once

#include <functional>

#include "core/PlayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The character sheet: the saved level and points, beside the values that the main fight is using.
class PlayerAttributePanel : public Component, public Single<PlayerAttributePanel> {
public:
    using RecordSource = std::function<const Data::PlayerData&()>;

    explicit PlayerAttributePanel(RecordSource mainFightRecord)
        : Single(this), combatRecord(std::move(mainFightRecord)) {}

    void start() override { refreshAttributePanel(); }
    void refreshAttributePanel();

    Label levelText, ExpText, combatPowerText;
    Label ADText, APText, DefText, maxHPText;
    Label attackIntervalText, criticalRateText, criticalDamageText, dodgeRateText;
    Label STRText, AGIText, CONText, INTText, pointLeftText;

private:
    RecordSource combatRecord;
};

}  // namespace yunjie
