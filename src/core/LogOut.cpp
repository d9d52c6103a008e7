#include "core/LogOut.h"

#include "core/PlayerSaveProgress.h"
#include "platform/Cloud.h"
#include "platform/Engine.h"
#include "platform/PlayTime.h"

namespace yunjie {

Task<> LogOut::logOut() {
    const auto running = leaving.tryEnter();
    if (!running) co_return;
    co_await accounts().logOut();
    playTime().exit();
    save();
    engine().quit();
}

}  // namespace yunjie
