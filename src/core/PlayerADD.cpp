/*
 * Moves points between the free pool and the four attributes without changing their total, and
 * redraws the attribute panel after each move.
 */
#include "core/PlayerADD.h"

#include "core/PlayerAttributePanel.h"
#include "core/PlayerManager.h"

namespace yunjie {

void PlayerADD::start() {
    if (!player().isLookAds) bt1.interactable = bt2.interactable = false;
}

Offer PlayerADD::pointsOffer() { return Offer().unless(player().playerData.pointLeft > 0, "没有点数"); }

void PlayerADD::allocate(const Attribute& attribute, Int64 step) {
    Data::PlayerData& base = player().playerData;
    // With no points left this moves none.
    const Int64 moved = std::min(base.pointLeft, step);
    // With 300 points left, a step of 500 moves 300, so the pool does not fall below zero.
    base.pointLeft -= moved;
    base.*attribute.allocated += moved;
    PlayerAttributePanel::single->refreshAttributePanel();
}

void PlayerADD::reSet() {
    Data::PlayerData& base = player().playerData;
    // `exchange` empties the attribute as it hands back the old count, so a second reset adds
    // nothing.
    for (const Attribute& attribute : fourAttributes) base.pointLeft += std::exchange(base.*attribute.allocated, 0);
    PlayerAttributePanel::single->refreshAttributePanel();
}

}  // namespace yunjie
