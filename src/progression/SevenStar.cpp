#include "progression/SevenStar.h"

#include "progression/SevenStarPanel.h"
#include "progression/StarSets.h"

namespace yunjie {
namespace {

/// Only the first set is open to everyone.
bool isQualifiedFor(std::size_t set) { return set == 0 || player().sevenStar2Have; }

}  // namespace

Offer SevenStar::entryOffer(std::size_t set) {
    const Gate& gate = starSets.at(set).gate;
    // What no rebirth can give is named first, so that the button never promises the set for rebirths alone. The
    // notice of the rebirths, which a tap shows first, names both.
    return Offer()
        .unless(isQualifiedFor(set), "所需资格无法在游戏中获得")
        .unless(gate.open(), fmt::format("{}转后开启", gate.rebirths));
}

void SevenStar::enter(std::size_t set) {
    if (!starSets.at(set).gate.open()) {
        go8.shown = true;
    } else if (!isQualifiedFor(set)) {
        seven2StarOpen.shown = true;
    } else {
        showScreenOf(set);
    }
}

Offer SevenStar::pickOffer(std::size_t set, int star) {
    return Offer{.warning = fmt::format("再点一次选定\n以后改选要花{}钻石", SevenStarPanel::resetPrice)}.unless(
        starSets.at(1 - set).star() != star, "另一组已选");
}

void SevenStar::pick(std::size_t set, int star) {
    if (!pickOffer(set, star).open()) return;
    starSets[set].star() = star;
    showScreenOf(set);
}

void SevenStar::showScreenOf(std::size_t set) {
    const bool picked = starSets.at(set).star() != 0;
    (set == 0 ? sevenStar01 : seven2Star01).shown = !picked;
    (set == 0 ? sevenStar02 : seven2Star02).shown = picked;
}

}  // namespace yunjie
