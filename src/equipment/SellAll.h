#pragma once

#include <string>

#include "core/EquiData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// Pays the price of a piece that is being sold, in endless coins or in gold.
void payFor(const Data::EquiData& piece);

/// The five bulk sales of the bag. None of them takes a locked piece.
class SellAll : public Component {
public:
    /// The slot of the endless pieces that the sale of the others keeps.
    static constexpr int keptSlot = 0;
    enum class Lot { everything, tower0, tower1, belowTopQuality, endlessOutsideSlot0 };

    void equiSellAll() { sell(Lot::everything); }
    void sellAllMT0() { sell(Lot::tower0); }
    void sellAllMT1() { sell(Lot::tower1); }
    void sellAllNotQuality5() { sell(Lot::belowTopQuality); }
    void sellAllNotEndless0() { sell(Lot::endlessOutsideSlot0); }

    Offer equiSellAllOffer() const { return offerOf(Lot::everything); }
    Offer sellAllMT0Offer() const { return offerOf(Lot::tower0); }
    Offer sellAllMT1Offer() const { return offerOf(Lot::tower1); }
    Offer sellAllNotQuality5Offer() const { return offerOf(Lot::belowTopQuality); }
    Offer sellAllNotEndless0Offer() const { return offerOf(Lot::endlessOutsideSlot0); }

    /// How many pieces the sale would take now, and how many of them are hard to come by. It is locked while it
    /// would take none, and then changes nothing but its save.
    static Offer offerOf(Lot lot);

private:
    void sell(Lot lot);
};

}  // namespace yunjie
