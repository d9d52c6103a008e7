// One leaderboard: its best ten and the player's own rank. The save record keeps it between two fetches.
#pragma once

#include <array>

#include "online/ForcedRefresh.h"
#include "online/StatsRow.h"

namespace yunjie {

/// What tells the two boards apart.
struct BoardRules;
extern const BoardRules floorBoard, rebirthBoard;

class Board {
public:
    explicit Board(const BoardRules& boardRules) : rules(boardRules) {}

    /// Draws the board: from the save record while that is fresh, and otherwise from the store. Says whether it
    /// fetched.
    Task<bool> refresh();
    Task<> refreshForce();

    const HoursWindow& window() const;

    std::array<Label, topPlaces> lines;
    Label ownLine, status;
    Button refreshButton, tabButton;
    Object view;

private:
    void draw();

    const BoardRules& rules;
    ForcedRefresh forced;
};

}  // namespace yunjie
