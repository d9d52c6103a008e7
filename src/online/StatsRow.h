// The stats row: the public summary of one player, from which the leaderboards and the duel are made.
#pragma once

#include "platform/services/Cloud.h"

namespace yunjie {

inline const std::string statsClass = "EndlessLvNew";
inline const std::string floorField = "maxEndlessLv", rebirthsField = "reincarnationCnt";

/// Until the endless domain opens, everyone stands on its first floor.
constexpr int rebirthsForFloor = 15;

/// The places that a board lists, that are rewarded by name, and that the duel picks from.
constexpr int topPlaces = 10;

/// The places that have a rank.
constexpr int rankedPlaces = 100;

/// The row of the player with this id, as the save record stands.
CloudFields ownStats(const std::string& userId);

/// The best players by a field, the best first. Each appears once, and rows without an id, a name or that field are
/// left out.
Task<std::vector<Row>> findBest(std::string field, int limit);

}  // namespace yunjie
