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
    failed.shown = false;
    try {
        co_await accounts().logOut();
    } catch (const StoreError&) {
        failed.shown = true;
        throw;
    }
    playTime().exit();
    save();
    engine().quit();
}

}  // namespace yunjie
