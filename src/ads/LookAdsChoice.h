#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// Asks, at every start until it is answered, whether the player is willing to watch ads.
class LookAdsChoice : public Component {
public:
    void start() override;

    void yes() { answer(true); }
    void no() { answer(false); }
    Offer noOffer() const { return {.terms = "以后不能更改", .warning = "永远放弃视频奖励和重置加点"}; }

    Object obj;

private:
    void answer(bool willing);
};

}  // namespace yunjie
