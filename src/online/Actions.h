// Every online action that writes the store, each defined and settled by the feature that it belongs to, which enrols
// it with the journal.
#pragma once

#include "online/Journal.h"

namespace yunjie::Actions {

// The shelters.
extern const ActionKind joining, leaving, strengthening;
// The tower seats.
extern const ActionKind application, resignation, dismissal, seatReset, raceProgress;
extern const ActionKind bossFight, statsUpload, banRow;
// The cloud save.
extern const ActionKind upload, deletion;
// What settled actions leave to be done: the race's rows to remove, the seats to vacate, the copies to remove.
extern const ActionKind clearRace, vacateSeats, tidyCopies;

}  // namespace yunjie::Actions
