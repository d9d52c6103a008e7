// One leaderboard: its best ten and the player's own rank. The save record keeps it between two fetches.
#pragma once

#include <array>

#include "online/ForcedRefresh.h"
#include "online/StatsRow.h"

namespace yunjie {

inline constexpr HoursWindow floorBoardWindow{"EndlessLvNewPaiHangDate", std::chrono::hours(6)};
inline constexpr HoursWindow rebirthBoardWindow{"EndlessLvNewPaiHangDate1", std::chrono::hours(6)};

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
    Offer refreshForceOffer() const;

    const HoursWindow& window() const;

    /// Empties what the save record keeps of a board.
    static void forget(const BoardRules& rules);

    /// Each place's line, and the same in two parts for the screen: the name, which may be cut to fit, and the score,
    /// which may not.
    std::array<Label, topPlaces> lines, names, scores;
    Label ownLine, status;
    Button refreshButton, tabButton;
    Object view;

private:
    void draw();

    const BoardRules& rules;
    ForcedRefresh forced;
};

}  // namespace yunjie
