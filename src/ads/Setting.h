#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The settings panel: today's videos, unless the player has declined ads, and the way to the cloud save.
class Setting : public Component, public Single<Setting> {
public:
    Setting() : Single(this) {}

    void start() override { refreshSetting(); }
    void refreshSetting();

    /// The way to the cloud save, whose button this panel makes interactable after the first rebirth.
    /// The cloud save opens with the first rebirth.
    static constexpr int cloudRebirths = 1;
    static Offer cloudOffer() { return Offer().unless(single && single->yunButton.interactable, "首次转生后开启"); }

    Label cntText, sayText;
    Button yunButton{.interactable = false};

    /// 加载 and 观看: hold the load and the play buttons.
    Object jiazai{true}, guankan{true};
};

}  // namespace yunjie
