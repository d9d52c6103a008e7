#include "online/ForcedRefresh.h"

#include "core/PlayerManager.h"
#include "online/Journal.h"

namespace yunjie {

bool ForcedRefresh::affordable() { return player().adsCard >= price; }

Offer ForcedRefresh::offer(const Button& button) const {
    // The button stays off once it has refreshed the list, for as long as the panel lives.
    const std::string terms = button.interactable ? fmt::format("消耗{}张广告卡", price) : "本页已刷新过";
    return Offer{.terms = terms}
        .unless(!taps.running(), std::string(askingTheStore))
        .unless(affordable(), "广告卡不足", "广告卡不足,刷新失败");
}

Task<> ForcedRefresh::run(Offer offer, HoursWindow window, Label& status, Button& button, Task<bool> fetch) {
    if (offer.refuses(status.text)) co_return;
    const auto turn = taps.tryEnter();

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
