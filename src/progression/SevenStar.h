#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The ways into the two seven-star sets, and the picking of their stars. Sets are counted from 0, stars from 1.
class SevenStar : public Component, public Single<SevenStar> {
public:
    SevenStar() : Single(this) {}

    void choiceSevenStarScene();
    void choiceSevenStar2Scene();

    /// A star that the other set holds is refused.
    void pick(std::size_t set, int star);
    static bool otherSetHolds(std::size_t set, int star);

    /// Shows the set's level panel in place of its choice screen, or the reverse while it has no star. So nobody is
    /// offered the reset of an empty pick.
    void showScreenOf(std::size_t set);

    /// Each set's choice screen and level panel.
    Object sevenStar01, sevenStar02, seven2Star01, seven2Star02;
    /// The notices: set 2 has not been granted; too few rebirths.
    Object seven2StarOpen, go8;
};

}  // namespace yunjie
