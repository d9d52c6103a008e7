/*
 * Leads the player from the start screen into the game scene. `start` spawns `ScanLogin`, which
 * either enters at once or sets up the play-time service and runs the login loop. The service's
 * answer comes back through a callback to `onPlayTimeResult`, which enters, turns the player away,
 * or explains the wait in `stuck`. `loadScreen.shown` marks that loading has begun and keeps later
 * answers from starting it twice.
 */
#include "core/StartMenu.h"

#include "core/LogOut.h"
#include "core/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Login.h"
#include "platform/services/PlayTime.h"
#include "platform/services/StoreSetUp.h"

namespace yunjie {
namespace {

/// What an answer of the play-time service does, in words for the debug log.
std::string_view meaningOf(int code) {
    switch (code) {
        case PlayTime::admitted: return "admitted";
        case PlayTime::restricted: return "restricted, so the game signs out and quits";
        case PlayTime::realNameRefused: return "the real name was refused, so the game signs out and quits";
        default: return "not admitted for now, so the start screen stays";
    }
}

}  // namespace

void StartMenu::start() {
    engine().timeScale = 1;
    prefs().set("loading", 1);
    keepAcrossScenes();
    setUpStore(settings().text("store.address"));
    spawn(ScanLogin());
}

Task<> StartMenu::ScanLogin() {
    std::optional<User> user;
    try {
        user = co_await accounts().currentUser();
    } catch (const std::exception&) {
        // Assigns the whole label, so `shown` goes back to its default along with the new text.
        // `tryAgain` acts on that flag.
        stuck = {.text = "无法读取本机的登录记录。"};
        throw;
    }
    // Both are needed for the short way in: a stored user and the mark under `admittedKey`. With
    // either missing, the player goes through login and the play-time check.
    if (user && prefs().getInt(admittedKey) == 1) co_return enter();
    fang();
    co_await StartAsync();
}

void StartMenu::tryAgain() {
    // Tests and hides the message in one step, so a second press finds it hidden and does not
    // start another login beside the first.
    if (!std::exchange(stuck.shown, false)) return;
    fang();
    spawn(StartAsync());
}

void StartMenu::fang() {
    playTime().setUp({.gameId = settings().text("store.clientId"), .showSwitchAccount = false},
                     [this](int code, const std::string& message) { onPlayTimeResult(code, message); });
}

// A successful login hands the user to the play-time service and ends the loop. A cancelled one
// quits the game, and any other `StoreError` leads to a new round. `fang` runs before this in both
// callers, so the callback is in place when `startUp` is called.
Task<> StartMenu::StartAsync() {
    // Each round waits for the player, who may try as often as it takes.
    while (login) {
        try {
            const User user = co_await login->login();
            debugLog("login sucess:{}", user.objectId);
            co_return playTime().startUp(user.objectId);
        } catch (const StoreError& error) {
            debugLog("encounter exception:{} message:{}", error.code, error.what());
            if (error.code != StoreError::loginCancelled) continue;
            debugLog("登录取消");
            co_return engine().quit();
        }
    }
}

void StartMenu::onPlayTimeResult(int code, const std::string& message) {
    debugLog("Play time answered {}: {}{}", code, meaningOf(code), message.empty() ? "" : " (" + message + ")");
    if (code == PlayTime::admitted) return enter();
    if (code == PlayTime::restricted || code == PlayTime::realNameRefused) return spawn(turnAway(code));
    // Once loading has begun, an undecided answer no longer puts up a message. The two refusals
    // above still take effect at that point.
    if (!loadScreen.shown) stuck = {.text = fmt::format("防沉迷服务暂时没有放行（{}）。", code)};
}

Task<> StartMenu::turnAway(int code) {
    try {
        co_await accounts().logOut();
    } catch (const StoreError& error) {
        // The refusal holds whether or not the store hears of it.
        debugLog("The log-out failed: {}", error.what());
    }
    if (code == PlayTime::restricted) playTime().exit();
    engine().quit();
}

void StartMenu::enter() {
    stuck.shown = false;
    playTime().enterGame();
    // Admission may be reported more than once. A repeat tells the service again that the game is
    // entered, but does not load the scene a second time.
    if (!loadScreen.shown) spawn(Load());
}

Task<> StartMenu::Load() {
    loadScreen.shown = true;
    // `StartAsync` tests this pointer before each round, so clearing it also ends any further
    // login attempts.
    login = nullptr;
    SceneLoad& load = engine().loadNextScene();
    while (!load.done) {
        // The scene may not take over until its progress reaches `readyAt`. From then on the bar
        // shows 1 and the text 100%, whatever the raw progress is; before that, a progress of 0.5
        // shows as 50%.
        load.allowActivation = load.progress >= SceneLoad::readyAt;
        slider.value = load.allowActivation ? 1 : load.progress;
        text.text = fmt::format("{}%", slider.value * 100);
        co_await engine().nextFrame();
    }
}

void StartMenu::StopAnti() { playTime().leaveGame(); }

Offer StartMenu::StopAntiOffer() const {
    return closingOffer("保存进度并关闭游戏，下次启动直接进入", "再点一次：保存并关闭游戏");
}

}  // namespace yunjie
