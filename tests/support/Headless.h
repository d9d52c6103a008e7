#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Settings.h"
#include "platform/standins/PlayTimeStandIn.h"
#include "support/FakeStore.h"
#include "support/MemoryFiles.h"

namespace yunjie::test {

/// The real game scene without a window. The clock starts at 09:00 on Monday, 2 March 2026, and each helper moves it
/// on a little, so that saves are written.
class Headless {
public:
    Headless();
    ~Headless();

    /// Launches the game scene, or these scenes instead.
    void launch(std::vector<Engine::SceneMaker> scenes = {});

    /// Closes the game as the player would, waits, and launches it again.
    void restart(DateTime::Span away = {});

    /// Ends the game without its last save.
    void kill() { running.reset(); }

    void wait(DateTime::Span span) { clock.time = clock.time + span; }

    // Each of these also lets the store answer, and the files be written.
    void frames(int count, float seconds = 1.0f / 30);
    void call(std::string_view action, int row = -1);
    /// False if a gate refuses.
    bool open(std::string_view panelOrComponent);

    /// Runs an action and leaves its store calls and its files waiting.
    void press(std::string_view action, int row = -1);

    /// Lets the store answer and the files be written, until neither has anything left to do.
    void settle();

    // Controls, by name.
    std::string text(std::string_view name) const { return std::string(control(name).text.value()); }
    bool shown(std::string_view name) const { return control(name).shown.value(); }
    bool interactable(std::string_view name) const { return control(name).interactable.value(); }
    ControlState control(std::string_view name) const;
    /// What an action says of itself.
    Offer offer(std::string_view action, int row = -1) const;

    /// The record as the save file holds it.
    Data::PlayerSaveData saved() const;

    static Data::PlayerData& base() { return player().playerData; }

    ManualClock clock;
    Random random{1};
    MemoryFiles disk;
    Settings config;
    FakeStore store;

    struct : Sound {
        void play(std::string_view) override { ++played; }
        int played = 0;
    } speaker;

    /// The debug log.
    std::vector<std::string> logged;

private:
    PlayTimeStandIn playTimeService;
    std::unique_ptr<Engine> running;
};

}  // namespace yunjie::test
