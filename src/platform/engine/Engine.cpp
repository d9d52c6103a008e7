/*
 * Drives the active scene and gives the rest of the game its services through free functions. The
 * host launches, then calls frame repeatedly; each frame tells finished writes, updates the scene,
 * resumes waiting tasks and may change the scene. A refusal or quit makes running() false, which
 * stops frames and notices.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Scene.h"
#include "platform/services/Files.h"

namespace yunjie {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Services& hostServices, std::vector<SceneMaker> scenesInBuildOrder)
    : services(hostServices),
      writer(services.files),
      prefs(services.files, writer),
      sceneMakers(std::move(scenesInBuildOrder)) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
}

Engine::~Engine() {
    // The scene goes first, while its components can still reach the engine through the free
    // functions.
    activeScene.reset();
    current = nullptr;
}

void Engine::launch() {
    prefs.load();
    activate(0);
}

void Engine::refuse(std::string reason) {
    debugLog("{}", reason);
    refusalText = std::move(reason);
    activeScene.reset();
}

void Engine::activate(std::size_t index) {
    auto next = sceneMakers.at(index)();
    // The old scene is still alive while the next one is made, and is then handed over to it.
    if (activeScene) next->succeed(std::move(activeScene));
    activeScene = std::move(next);
    activeIndex = index;
    try {
        activeScene->start();
    } catch (const StartRefused& refused) {
        refuse(refused.what());
    }
}

void Engine::frame(float seconds) {
    if (!running()) return;
    // With a timeScale of 2, a frame of 0.016 seconds counts as 0.032; with 0, frames go on but no
    // time passes.
    frameSeconds = seconds * timeScale;
    // Noted before the update, so a load that a component begins in this frame is finished in a
    // later one at the earliest.
    const bool loading = load && !load->done;
    if (loading) load->progress = SceneLoad::readyAt;

    writer.tell();
    // What the writer tells may have ended the game or the scene.
    if (!running()) return;
    // Taken out first, so a task that asks for another frame while it is resumed waits for the
    // next one.
    const auto waiting = std::exchange(waitingForFrame, {});
    activeScene->update();
    for (const Promise<>& routine : waiting) routine.resolve();

    // Between frames, so that no step of the old scene is on the stack.
    if (loading && load->allowActivation && running()) {
        load->progress = 1;
        // Set before the activation, or the next frame would take this load as still running.
        load->done = true;
        activate(activeIndex + 1);
    }
}

void Engine::notifyPause(bool paused) {
    if (running()) activeScene->notify([&](Component& component) { component.onPause(paused); });
}

void Engine::notifyFocus(bool focused) {
    if (running()) activeScene->notify([&](Component& component) { component.onFocus(focused); });
}

void Engine::close() {
    // Must come before quit, since notices go out only while the game is running; finishWriting
    // then also covers what the pause saved.
    notifyPause(true);
    quit();
    services.files.sayClosing();
    finishWriting();
}

Future<> Engine::nextFrame() { return waitingForFrame.emplace_back().future(); }

// Replaces any earlier load, whose reference then must not be used.
SceneLoad& Engine::loadNextScene() { return load.emplace(); }

// This and the functions below need a living engine, as current is null without one.
Engine& engine() { return *current; }

DateTime now() { return current->services.clock.now(); }
Random& dice() { return current->services.random; }
Prefs& prefs() { return current->prefs; }
Files& files() { return current->services.files; }
const Settings& settings() { return current->services.settings; }
Sound& sound() { return current->services.sound; }
Accounts& accounts() { return current->services.accounts; }
Cloud& cloud() { return current->services.cloud; }
PlayTime& playTime() { return current->services.playTime; }
float deltaTime() { return current->deltaTime(); }

}  // namespace yunjie
