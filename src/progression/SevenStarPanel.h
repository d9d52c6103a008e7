#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The level panels of the two seven-star sets: raising a set's level, and undoing its pick. The names that end in 2
/// are set 2's.
class SevenStarPanel : public Component {
public:
    static constexpr int resetPrice = 10'000;
    static constexpr int firstLevelWithCrystals = 10;

    void turnedOn() override { refreshPanel1(); }

    void refreshPanel1();
    void refreshPanel2();

    void upNeed(int lv) { need.text = costText(lv); }
    void upNeed2(int lv) { need2.text = costText(lv); }
    void iHave() { have.text = holdingsText(); }
    void iHave2() { have2.text = holdingsText(); }

    void upSelf1() { upgrade(0); }
    void upSelf2() { upgrade(1); }
    void reSetSevenStar() { reset(0); }
    void reSetSevenStar2() { reset(1); }
    Offer upSelf1Offer() const { return upgradeOffer(0); }
    Offer upSelf2Offer() const { return upgradeOffer(1); }
    Offer reSetSevenStarOffer() const { return resetOffer(); }
    Offer reSetSevenStar2Offer() const { return resetOffer(); }

    /// A refused upgrade still saves.
    static Offer upgradeOffer(std::size_t set);
    /// Gives the star up for diamonds; its level stays.
    static Offer resetOffer();

    /// The star's description, the next level's cost, the player's holdings, and the reset button's words.
    Label self, need, have, reSet;
    Label self2, need2, have2, reSet2;
    /// Tells on set 1's panel that set 2 has been granted.
    Object GO;

private:
    static std::string costText(Int32 level);
    static std::string holdingsText();

    void upgrade(std::size_t set);
    void reset(std::size_t set);
    void refresh(std::size_t set) { set == 0 ? refreshPanel1() : refreshPanel2(); }
};

}  // namespace yunjie
