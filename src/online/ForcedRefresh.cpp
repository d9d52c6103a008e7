#include "online/ForcedRefresh.h"

#include "core/PlayerManager.h"

namespace yunjie {

bool ForcedRefresh::affordable() { return player().adsCard >= price; }

Task<> ForcedRefresh::run(HoursWindow window, Label& status, Button& button, Task<bool> fetch) {
    const auto turn = taps.tryEnter();
    if (!turn) co_return;
    if (!affordable()) {
        status.text = "广告卡不足,刷新失败";
        co_return;
    }

    // The card goes first, or another list could spend it while this one waits.
    player().adsCard -= price;
    window.makeDue();
    bool fetched = false;
    try {
        fetched = co_await fetch;
    } catch (const std::exception& error) {
        debugLog("A forced refresh failed: {}", error.what());
    }
    if (!fetched) {
        player().adsCard += price;
        co_return;
    }
    status.text = "刷新成功";
    button.interactable = false;
}

}  // namespace yunjie
