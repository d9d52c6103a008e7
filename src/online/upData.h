// Puts the player on the leaderboards: uploads the stats row when the game starts.
#pragma once

#include "platform/Component.h"

namespace yunjie {

class upData : public Component {
public:
    void start() override { spawn(checkAndUpload()); }

    /// Writes the stats row, at most once in six hours.
    Task<> upEndless();

private:
    Task<> checkAndUpload();

    /// Two first uploads at once would make two rows.
    OneAtATime uploads;
};

}  // namespace yunjie
