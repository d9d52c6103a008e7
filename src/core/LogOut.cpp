#include "core/LogOut.h"

#include "core/PlayerSaveProgress.h"
#include "platform/engine/Engine.h"
#include "platform/services/Cloud.h"
#include "platform/services/PlayTime.h"

namespace yunjie {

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
