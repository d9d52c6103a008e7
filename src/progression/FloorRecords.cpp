/*
 * Works out what an entry leaves of the two floor records without touching them, so that screens
 * can preview it, and settle then stores that same result.
 */
#include "progression/FloorRecords.h"

#include <algorithm>

#include "core/Limits.h"
#include "core/PlayerManager.h"
#include "progression/FloorMonsters.h"

namespace yunjie::FloorRecords {
namespace {

constexpr DailyCount decayed{"Endless", {"EndlessDate"}};

}  // namespace

Int32& of(int tower) { return tower == 0 ? player().maxAreaRecord : player().maxAreaRecord01; }

Int64 dailyDecay() { return 30 + player().endlessSubCnt; }

bool restartIsDue() {
    return player().playerData.reincarnationCnt == deepDomainRebirths && prefs().getInt(restartedKey) == 0;
}

bool mayHaveRestarted(const Data::PlayerSaveData& record) {
    return record.playerData.reincarnationCnt >= deepDomainRebirths || record.daMengCiShu > 0;
}

bool decayIsDue() { return decayed.count() == 0 || !decayed.day.usedToday(); }

Int32 afterSettling(int tower) {
    const Int32 floor = tower == 0 && restartIsDue() ? Int32(1) : of(tower);
    // The record never sinks below floor 1: 25 less 30 gives 1.
    return decayIsDue() ? Int32(std::max<Int64>(floor - dailyDecay(), 1)) : floor;
}

void settle() {
    // Both records are lowered before either flag is stored, because afterSettling reads those
    // flags.
    for (const int tower : {0, 1}) of(tower) = afterSettling(tower);
    if (restartIsDue()) prefs().mark(restartedKey, 1);
    if (decayIsDue()) decayed.record(1);
}

}  // namespace yunjie::FloorRecords
