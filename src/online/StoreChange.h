// The save record keeps what it last fetched: the boards, the seats, the boss and the player's shelter. All of that is
// true of one account on one store only.
#pragma once

#include <array>
#include <string>

#include "online/Board.h"
#include "online/Shelters.h"
#include "online/TaZhu.h"
#include "online/upData.h"

namespace yunjie {

/// The windows during which the record and the store are taken to agree.
inline constexpr std::array syncWindows{floorBoardWindow, rebirthBoardWindow, shelterListWindow, TaZhu::listWindow,
                                        upData::window};

/// If the record was last played on another store, or with another account, forgets what came from there and looks
/// up the player's shelter here. The forgetting needs no connection.
Task<> followStoreChange(std::string playerId);

}  // namespace yunjie
