// An ad card buys an online list before its hours are up.
#pragma once

#include "core/Limits.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"
#include "platform/engine/Task.h"

namespace yunjie {

/// One for each list: `Task<> refreshForce() { return forced.run(forced.offer(refreshBt), listWindow, sayText,
/// refreshBt, fetchList()); }`
class ForcedRefresh {
public:
    /// In ad cards.
    static constexpr int price = 1;

    static bool affordable();

    /// What the refresh button offers. A list may add conditions of its own, after these.
    Offer offer(const Button& button) const;

    /// Refuses by `offer`, the button's: with its answer in `status`. Otherwise takes a card, makes the window due and
    /// then runs `fetch`, which says whether it fetched. If it did not, or fails, the card comes back and the controls
    /// stay as they were.
    Task<> run(Offer offer, HoursWindow window, Label& status, Button& button, Task<bool> fetch);

private:
    OneAtATime taps;
};

}  // namespace yunjie
