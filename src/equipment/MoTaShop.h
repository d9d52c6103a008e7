#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The tower shop, which turns yin-yang stones into soul damage. It leaves saving to the fight's next pause.
class MoTaShop : public Component {
public:
    static constexpr int soulDamagePerStone = 1000;

    void start() override { refreshYYS(); }

    void refreshYYS();
    void mt1shop();

    Label mtText, yysText;
    Button mtButton1;
};

}  // namespace yunjie
