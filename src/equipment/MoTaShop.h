#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The tower shop, which turns yin-yang stones into soul damage. It leaves saving to the fight's next pause.
class MoTaShop : public Component {
public:
    /// In yin-yang stones, and what they buy.
    static constexpr int price = 1, soulDamage = 1000;

    static bool affordable();

    void start() override { refreshYYS(); }

    void refreshYYS();
    void mt1shop();

    Label mtText, yysText;
    Button mtButton1;
};

}  // namespace yunjie
