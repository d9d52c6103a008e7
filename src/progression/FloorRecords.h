// How far the player has come in the endless domain. Towers 0 and 1 each keep a floor record, and both sink once a day.
#pragma once

#include <string_view>

#include "core/SaveData.h"

namespace yunjie::FloorRecords {

/// The stored int that is 1 once tower 0's record has started over.
constexpr std::string_view restartedKey = "reinCnt15";

/// A save does not tell whether its record has started over, only whether it has come far enough for that.
bool mayHaveRestarted(const Data::PlayerSaveData& record);

/// The floor that is fought next in tower 0 or 1.
Int32& of(int tower);

/// The floors that a day takes.
Int64 dailyDecay();

/// What an entry does to the records: tower 0's starts over at the rebirth that opens the deep domain, and the first
/// entry of a day lowers both.
void settle();

bool restartIsDue();
bool decayIsDue();

/// What `settle` would leave of a tower's record.
Int32 afterSettling(int tower);

}  // namespace yunjie::FloorRecords
