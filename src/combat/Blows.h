// The small steps of a swing, and its log lines, as all fights share them.
#pragma once

#include <string_view>

#include "platform/engine/FightLog.h"
#include "platform/engine/Numbers.h"

namespace yunjie {

/// A share of some HP, taken in single precision.
inline Int64 shareOf(Int64 hp, float share) { return toInt64(toFloat(hp) * share); }

/// The blow of a fight between players: what the attack has over the defence, and otherwise 1.
inline Int64 attackOverDefence(Int64 attack, Int64 defence) { return attack > defence ? attack - defence : Int64(1); }

inline void floorAtZero(Int64& hp) { hp = std::max<Int64>(hp, 0); }

/// Writes "HP/maximum" and sets the gauge beside it.
void showHealth(Int64 hp, Int64 maxHp, Label& text, Slider& gauge);

/// The player's name, safe to put into a log line, and isolated.
std::string heroName();

/// Adds a swing's damage to the statistics.
void countDamage(Int64 damage);

void logPlayerHit(FightLog& log, Int64 damage, bool isCrit);
void logPlayerMiss(FightLog& log);
void logMonsterHit(FightLog& log, std::string_view monster, Int64 damage, bool isCrit);
void logMonsterMiss(FightLog& log, std::string_view monster);

/// A hit in a fight that knows no critical hits.
void logHeavyHit(FightLog& log, std::string_view attacker, Int64 damage);
void logVictory(FightLog& log);

}  // namespace yunjie
