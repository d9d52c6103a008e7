#pragma once

#include <vector>

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// Stone digging (挖矿): a few digs a day for star stones, star crystals and diamonds. The higher the four base
/// attributes, the richer the seam.
class DigStone : public Component {
public:
    static constexpr DailyCount digs{"digStoneCnt", {"digStoneDate"}};
    static Int64 digsPerDay();

    /// An attribute sum that is not above this digs up nothing.
    static Int64 poorestSeam();

    struct SeamRow {
        Label needs, stones, crystals, diamonds;
        Object current;

        FIELDS(needs, stones, crystals, diamonds, current);
    };

    void start() override;
    void turnedOn() override { showSeams(); }

    void refreshCnt();
    void refreshPanel();
    void digStone();
    static Offer digStoneOffer();
    void showSeams();

    Label sayText;
    std::vector<SeamRow> seamRows;

private:
    DateTime today;
};

}  // namespace yunjie
