// The one boundary between the game and its host. The rules reach the outside world through these functions alone.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/DateTime.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"

namespace yunjie {

class Accounts;
class Cloud;
class Files;
class PlayTime;
class Settings;

class Sound {
public:
    virtual ~Sound() = default;

    /// Plays a clip of assets/sound/, named without its ending. Does nothing where there is no audio device.
    virtual void play(std::string_view clip) = 0;
};

/// What a host gives the engine. All of it outlives the engine.
struct Services {
    const Clock& clock;
    Random& random;
    Files& files;
    const Settings& settings;
    Sound& sound;
    Accounts& accounts;
    Cloud& cloud;
    PlayTime& playTime;
};

// These serve while an `Engine` exists.
DateTime now();
Random& dice();
Prefs& prefs();
Files& files();
const Settings& settings();
Sound& sound();
Accounts& accounts();
Cloud& cloud();
PlayTime& playTime();

/// The seconds that the current frame stands for.
float deltaTime();

}  // namespace yunjie
