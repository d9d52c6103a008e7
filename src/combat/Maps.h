#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Numbers.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The arrows that step through a tower's difficulties (maps) and areas (progress), and the names of both. A step
/// ends the running fight; every press saves.
class Maps : public Component, public Single<Maps> {
public:
    /// Tower 0 lets only the reborn past this area.
    static constexpr int lastFreeArea = 20, rebirthsForDeepAreas = 15;

    Maps();

    void nextMap();
    void beforeMap();
    void nextProgress();
    void beforeProgress();

    // An arrow that would not move is locked; the next area's arrow is open while it would say that the area needs
    // more rebirths.
    Offer nextMapOffer() const;
    Offer beforeMapOffer() const;
    Offer nextProgressOffer() const;
    Offer beforeProgressOffer() const;

    // Whether each arrow would move, were it not for the rebirths.
    bool hasNextMap() const;
    bool hasMapBefore() const;
    bool hasNextProgress() const;
    bool hasProgressBefore() const;
    bool needsRebirths() const;

    // Empty outside the tower's tables.
    std::string_view difficultyName(int tower, int difficulty) const;
    std::string_view nameOfArea(int tower, int area) const;

    /// Says that the next area needs more rebirths.
    Object zs15;

    /// Index 0 of each table is empty, so that a name stands at its number.
    using Names = std::vector<std::string>;
    const Names mapsName, maps1Name, maps2Name, maps3Name;
    const Names areaName, area1Name, area2Name, area3Name;
};

/// The choice of tower. Entering one, even the current one, starts it over at its first difficulty and area. A
/// closed tower shows the notice that says what opens it.
class MTchoice : public Component {
public:
    /// Each entry into this tower costs hiring vouchers.
    static constexpr int paidTower = 3, tower3Vouchers = 2;
    /// The difficulty and the area at which an entry begins.
    static constexpr int firstPlace = 1;

    void choice0() { enter(0); }
    void choice1() { enter(1); }
    void choice2() { enter(2); }
    void choice3() { enter(3); }

    /// What the tower is like, what opens it, and what entering it would throw away: the place in the current tower,
    /// and the vouchers of an entry into the paid one.
    static Offer offerOf(int tower);
    /// What the offer of a tower states: the numbers of its terms and of its warning in their order, and the places
    /// that they name.
    struct Stated {
        std::vector<Int64> terms, warning;
        std::vector<std::string> termsNames, warningNames;
    };
    static Stated statedOf(int tower);

    /// The area of tower 1 whose black vampires open tower 2.
    static int areaOfBlackVampires();
    Offer choice0Offer() const { return offerOf(0); }
    Offer choice1Offer() const { return offerOf(1); }
    Offer choice2Offer() const { return offerOf(2); }
    Offer choice3Offer() const { return offerOf(3); }

    /// The panel, which a choice closes.
    Object panel;
    /// The notices that say what opens towers 1, 2 and 3.
    Object go, go1, go2;

private:
    void enter(int tower);
};

}  // namespace yunjie
