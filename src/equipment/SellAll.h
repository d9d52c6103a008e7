#pragma once

#include <string>

#include "core/EquiData.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// Pays the price of a piece that is being sold, in endless coins or in gold.
void payFor(const Data::EquiData& piece);

/// The five bulk sales of the bag. None of them takes a locked piece.
class SellAll : public Component {
public:
    enum class Lot { everything, tower0, tower1, belowTopQuality, endlessOutsideSlot0 };

    void equiSellAll() { sell(Lot::everything); }
    void sellAllMT0() { sell(Lot::tower0); }
    void sellAllMT1() { sell(Lot::tower1); }
    void sellAllNotQuality5() { sell(Lot::belowTopQuality); }
    void sellAllNotEndless0() { sell(Lot::endlessOutsideSlot0); }

    static bool takesAny(Lot lot);

    /// How many pieces the sale would take now, with a warning if some of them are hard to come by.
    static std::string preview(Lot lot);

private:
    void sell(Lot lot);
};

}  // namespace yunjie
