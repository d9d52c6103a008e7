#include "core/LogOut.h"

#include "core/PlayerSaveProgress.h"
#include "platform/engine/Engine.h"
#include "platform/services/Cloud.h"
#include "platform/services/PlayTime.h"

namespace yunjie {

Offer closingOffer(std::string promise, std::string question) {
    if (ExitGame::single && ExitGame::single->warned())
        return {.terms = "保存失败！再点一次仍然退出，未保存的进度会丢失"};
    return {.terms = std::move(promise), .warning = std::move(question)};
}

Offer LogOut::logOutOffer() const {
    return closingOffer(failed.shown ? "没能退出登录，请稍后再试" : "保存进度并关闭游戏，下次启动需重新登录",
                        "再点一次：退出登录并关闭游戏");
}

Task<> LogOut::logOut() {
    const auto running = leaving.tryEnter();
    if (!running || !ExitGame::single->mayQuit()) co_return;
    // The player was told that the progress would be lost, and tapped again: a disk that fails the sign-out too, as a
    // full one does to the game's own store, must not keep them in.
    const bool leavesAnyway = ExitGame::single->warned();
    failed.shown = false;
    try {
        co_await accounts().logOut();
    } catch (const StoreError& error) {
        if (!leavesAnyway) {
            failed.shown = true;
            throw;
        }
        debugLog("The game closes still signed in, as the sign-out failed too: {}", error.what());
    }
    playTime().exit();
    save();
    engine().quit();
}

}  // namespace yunjie
