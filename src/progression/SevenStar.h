#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The ways into the two seven-star sets, and the picking of their stars. Sets are counted from 0, stars from 1.
class SevenStar : public Component, public Single<SevenStar> {
public:
    SevenStar() : Single(this) {}

    /// The way into a set's screen, or the notice that says what is missing. The rebirths come first.
    void choiceSevenStarScene() { enter(0); }
    void choiceSevenStar2Scene() { enter(1); }
    Offer choiceSevenStarSceneOffer() const { return entryOffer(0); }
    Offer choiceSevenStar2SceneOffer() const { return entryOffer(1); }
    static Offer entryOffer(std::size_t set);

    /// A star that the other set holds is refused in silence.
    void pick(std::size_t set, int star);
    static Offer pickOffer(std::size_t set, int star);

    /// Shows the set's level panel in place of its choice screen, or the reverse while it has no star. So nobody is
    /// offered the reset of an empty pick.
    void showScreenOf(std::size_t set);

    /// Each set's choice screen and level panel.
    Object sevenStar01, sevenStar02, seven2Star01, seven2Star02;
    /// The notices: set 2 has not been granted; too few rebirths.
    Object seven2StarOpen, go8;

private:
    void enter(std::size_t set);
};

}  // namespace yunjie
