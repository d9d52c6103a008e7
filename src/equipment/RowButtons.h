// The buttons on the rows of the two lists. Each acts on the piece at its row, and on nothing if there is none.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// On a row of the bag.
class EquiTemplateButton : public Component {
public:
    void equiLock(int row);
    void equiAttribute(int row);
    void equiOn(int row);
    Offer equiOnOffer(int row) const;
    /// A locked piece is not sold. A piece that no fight drops takes a second tap.
    void equiSell(int row);
    Offer equiSellOffer(int row) const;

    static bool barHasRoom();
};

/// On a row of the equipped bar.
class EquiBarEquiTemplateButton : public Component {
public:
    void equiBurLock(int row);
    void equiAttribute(int row);
    /// Locked while no stone that the player has would raise the piece.
    void equiBoost(int row);
    Offer equiBoostOffer(int row) const;
    void equiOff(int row);
};

}  // namespace yunjie
