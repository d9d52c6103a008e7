// The real game under a hand-driven clock, run by one-line commands. docs/playtest.md lists them.
#pragma once

#include <QJsonObject>
#include <memory>
#include <string>
#include <string_view>

#include "host/Session.h"

namespace yunjie::playtest {

/// Sets Qt up to draw offscreen. Call before the application object is made.
void prepareOffscreen();

class Driver {
public:
    struct Options {
        std::string dataFolder;
        /// Empty for the store in the data folder.
        std::string storeAddress;
        std::uint64_t seed = 1;
    };

    explicit Driver(Options options);
    ~Driver();

    /// Gives the command's value. Throws when it fails.
    QJsonValue run(std::string_view line);

    /// The same as {"ok":true,"value":…} or {"ok":false,"error":"…"}.
    QJsonObject answer(std::string_view line);

    /// Throws unless the game is running.
    Session& game();

    /// From the next `start` on, plays on another device: with this folder and this store. The clock goes on.
    void moveTo(Options device) { options = std::move(device); }

private:
    class Arguments;

    struct Silence : Sound {
        void play(std::string_view) override {}
    };

    QJsonValue setClock(Arguments& arguments);
    QJsonValue start(Arguments& arguments);
    QJsonValue stop(Arguments& arguments);
    QJsonValue kill(Arguments& arguments);
    QJsonValue frames(Arguments& arguments);
    QJsonValue open(Arguments& arguments);
    QJsonValue call(Arguments& arguments);
    QJsonValue get(Arguments& arguments);
    QJsonValue set(Arguments& arguments);
    QJsonValue draws(Arguments& arguments);
    QJsonValue screen(Arguments& arguments);
    QJsonValue tap(Arguments& arguments);
    QJsonValue scroll(Arguments& arguments);
    QJsonValue type(Arguments& arguments);
    QJsonValue resize(Arguments& arguments);
    QJsonValue shot(Arguments& arguments);
    QJsonValue store(Arguments& arguments);
    QJsonValue rows(Arguments& arguments);

    /// The steady clock follows, but only forwards.
    void moveClockTo(DateTime time);

    /// Lets the tap guard see a new dialog when it opens, though the window is drawn only later.
    void updateTapGuard();

    /// Until the game's store calls and the files that it writes have ended, and those that follow from them.
    void waitForStore();

    /// Throws unless the game is running and has not refused to go on.
    Scene& activeScene();

    /// The window, brought up to date with the game.
    QQuickWindow& drawnWindow();

    Options options;
    ManualClock clock, steadyClock;
    Random random;
    Silence silence;
    bool storeDown = false;
    std::unique_ptr<Session> session;
};

}  // namespace yunjie::playtest
