#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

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

/// The choice of tower. Entering one, even the current one, starts it over at difficulty 1, area 1.
class MTchoice : public Component {
public:
    /// Each entry into this tower costs hiring vouchers.
    static constexpr int paidTower = 3, tower3Vouchers = 2;

    void choice0();
    void choice1();
    void choice2();
    void choice3();

    static bool isOpen(int tower);

    /// The panel, which a choice closes.
    Object panel;
    /// The notices that say what opens towers 1, 2 and 3.
    Object go, go1, go2;

private:
    void enter(int tower);
};

}  // namespace yunjie
