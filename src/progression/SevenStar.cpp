#include "progression/SevenStar.h"

#include "progression/StarSets.h"

namespace yunjie {

void SevenStar::choiceSevenStarScene() {
    if (starSets[0].gate.open()) return showScreenOf(0);
    go8.shown = true;
}

void SevenStar::choiceSevenStar2Scene() {
    if (!starSets[1].gate.open()) {
        go8.shown = true;
    } else if (!player().sevenStar2Have) {
        seven2StarOpen.shown = true;
    } else {
        showScreenOf(1);
    }
}

bool SevenStar::otherSetHolds(std::size_t set, int star) { return starSets.at(1 - set).star() == star; }

void SevenStar::pick(std::size_t set, int star) {
    if (otherSetHolds(set, star)) return;
    starSets[set].star() = star;
    showScreenOf(set);
}

void SevenStar::showScreenOf(std::size_t set) {
    const bool picked = starSets.at(set).star() != 0;
    (set == 0 ? sevenStar01 : seven2Star01).shown = !picked;
    (set == 0 ? sevenStar02 : seven2Star02).shown = picked;
}

}  // namespace yunjie
