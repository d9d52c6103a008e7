// Puts the player on the leaderboards: uploads the stats row when the game starts.
#pragma once

#include "core/Limits.h"
#include "platform/engine/Component.h"

namespace yunjie {

class upData : public Component, public Single<upData> {
public:
    upData() : Single(this) {}

    static constexpr HoursWindow window{"EndlessLvDate", std::chrono::hours(6)};

    /// The stored text that tells whether the row is still the one that this game wrote. Empty before the first.
    static constexpr std::string_view lastWrittenKey = "statsRowWritten";

    /// The stored int that is 1 from a download until that record's first upload, which replaces any row.
    static constexpr std::string_view downloadedKey = "recordDownloaded";

    void start() override { spawn(checkAndUpload()); }

    /// Writes the stats row, at most once in six hours. A row from a game that has come further is left as it is.
    Task<> upEndless();

    /// The first upload waits for this, and a new name goes up at once.
    void renameDialogClosed();

private:
    Task<> checkAndUpload();
    bool waitsForAName() const;

    OneAtATime uploads;
    bool renameDialogWasClosed = false;
};

}  // namespace yunjie
