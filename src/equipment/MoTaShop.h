#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The tower shop, which turns yin-yang stones into soul damage. It leaves saving to the fight's next pause.
class MoTaShop : public Component {
public:
    /// In yin-yang stones, and what they buy.
    static constexpr int price = 1, soulDamage = 1000;

    void start() override { refreshYYS(); }

    void refreshYYS();

    /// Refuses in silence.
    void mt1shop();
    Offer mt1shopOffer() const;

    Label mtText, yysText;
    Button mtButton1;
};

}  // namespace yunjie
