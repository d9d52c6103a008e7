// The real-name and play-time service, which may refuse to let a player play.
#pragma once

#include <functional>
#include <string>

namespace yunjie {

class PlayTime {
public:
    // The result codes that the game acts on.
    static constexpr int admitted = 500;
    static constexpr int restricted = 1030;
    static constexpr int realNameRefused = 9002;

    struct Config {
        std::string gameId;
        bool showSwitchAccount = false;
    };
    using OnResult = std::function<void(int code, const std::string& message)>;

    virtual ~PlayTime() = default;

    virtual void setUp(const Config& config, OnResult onResult) = 0;

    /// Checks the player, and reports on the main thread through the callback of `setUp`.
    virtual void startUp(const std::string& userId) = 0;

    virtual void enterGame() = 0;
    virtual void leaveGame() = 0;

    /// Closes the service. No result follows.
    virtual void exit() = 0;
};

}  // namespace yunjie
