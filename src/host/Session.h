#pragma once

#include <QQuickView>
#include <string>

#include "host/Bridge.h"
#include "host/StoreClient.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "platform/standins/PlayTimeStandIn.h"

namespace yunjie {

/// Sets Qt up as the game needs it. Call before the application object is made.
void prepareQt();

/// The defaults, then the data folder's settings.conf if there is one. Throws `SettingsError`.
Settings settingsFor(const std::string& dataFolder);

/// One run of the game on one data folder, with its window. Whoever owns it supplies the time and the frames.
class Session {
public:
    /// Launches the game. If the folder cannot be used, or another game is using it, the window says so instead.
    /// `clock` tells the date and the time of day; `steadyClock` times the taps, and is never set.
    Session(const std::string& dataFolder, Settings chosenSettings, const Clock& clock, const Clock& steadyClock,
            Random& random, Sound& sound);
    ~Session();

private:
    void launch(const std::string& dataFolder);

    Settings settings;
    PlayTimeStandIn playTime;
    DiskFiles folder;

public:
    StoreClient store;
    Engine engine;
    Bridge bridge;
    QQuickView window;
};

}  // namespace yunjie
