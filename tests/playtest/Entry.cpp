/*
 * Walks the start scene by its own controls and frames: it lets the store settle, signs in if the
 * login sheet is up, and then steps frames until the scene index leaves 0.
 */
#include "playtest/Entry.h"

#include "platform/engine/Scene.h"

namespace yunjie::playtest {

void enterGame(Engine& engine, const std::string& account, const std::function<void()>& waitForStore) {
    if (engine.refusal()) throw std::runtime_error(*engine.refusal());
    Scene& startScene = *engine.scene();
    const auto shown = [&](std::string_view control) { return startScene.find(control)->read().shown.value(); };

    waitForStore();
    if (shown("LoginSheet.sheet")) {
        startScene.find("LoginSheet.account")->write(account);
        startScene.find("LoginSheet.password")->write(std::string(driverPassword));
        startScene.call("LoginSheet.signIn");
        waitForStore();
    }
    if (engine.hasQuit()) throw std::runtime_error("the game quit at the start screen");
    // The loop below has no limit of its own, so a game that stays on this screen has to be caught
    // here, with the reason it shows.
    if (!shown("StartMenu.loadScreen")) {
        const Member& reason = *startScene.find(shown("StartMenu.stuck") ? "StartMenu.stuck" : "LoginSheet.failure");
        throw std::runtime_error(fmt::format("the game stays on the start screen: {}", *reason.read().text));
    }

    while (engine.sceneIndex() == 0) engine.frame(0);
    // A refusal may also arise during those frames, so the check at the top is made again.
    if (engine.refusal()) throw std::runtime_error(*engine.refusal());
}

}  // namespace yunjie::playtest
