#include "core/LogOut.h"

#include "core/PlayerSaveProgress.h"
#include "platform/engine/Engine.h"
#include "platform/services/Cloud.h"
#include "platform/services/PlayTime.h"

namespace yunjie {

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
