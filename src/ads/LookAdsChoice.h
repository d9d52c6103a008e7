#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// Asks, at every start until it is answered, whether the player is willing to watch ads.
class LookAdsChoice : public Component {
public:
    void start() override;

    void yes() { answer(true); }
    void no() { answer(false); }

    Object obj;

private:
    void answer(bool willing);
};

}  // namespace yunjie
