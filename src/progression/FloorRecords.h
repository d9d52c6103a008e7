// How far the player has come in the endless domain. Towers 0 and 1 each keep a floor record, and both sink once a day.
#pragma once

#include "platform/Numbers.h"

namespace yunjie::FloorRecords {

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
