// Damage and experience. These only compute: they change nothing and draw nothing. Each reads the current tower
// from the save record, also when a side fight asks.
//
// Floats are multiplied strictly from left to right, and regrouping a product changes results.
#pragma once

#include <vector>

#include "core/MonsterData.h"
#include "core/PlayerData.h"

namespace yunjie::Const {

// Towers 0 and 1, and the endless domain.
Int64 playerDmg(bool isCrit, const Data::PlayerData& player, const Data::MonsterData& monster);
Int64 monsterDmg(bool isCrit, const Data::PlayerData& player, const Data::MonsterData& monster);

// Towers 2 and 3.
Int64 playerDmg02(const Data::PlayerData& player, const Data::MonsterData& monster);
Int64 monsterDmg02(const Data::PlayerData& player, const Data::MonsterData& monster);

/// The suppression test: whether each of the player's four ratings reaches the monster's.
bool outRates(const Data::PlayerData& player, const Data::MonsterData& monster);

/// From this level on tower 0 pays no experience, and from the next no tower does.
constexpr int tower0LevelLimit = 5000, levelLimit = 100'000;

/// The experience of a won fight, in hundredths.
Int64 getWinExp(const std::vector<Data::Monster>& monsters);

/// The experience that the next level needs, in hundredths.
Int64 getUpExp();

/// The whole points of the above.
inline Int64 neededExp() { return getUpExp() / 100; }

/// What a monster's own experience is multiplied by in the current tower.
Int64 towerExpFactor(std::size_t teamSize);

/// The experience of one fight fought while the game was closed.
Int64 offlineExp();

}  // namespace yunjie::Const
