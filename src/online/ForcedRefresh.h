// An ad card buys an online list before its hours are up.
#pragma once

#include "core/Limits.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Task.h"

namespace yunjie {

/// One for each list: `Task<> refreshForce() { return forced.run(listWindow, sayText, refreshBt, fetchList()); }`
class ForcedRefresh {
public:
    /// In ad cards.
    static constexpr int price = 1;

    static bool affordable();

    /// Takes a card, makes the window due and then runs `fetch`, which says whether it fetched. If it did not, or
    /// fails, the card comes back and the controls stay as they were. A tap while another waits does nothing.
    Task<> run(HoursWindow window, Label& status, Button& button, Task<bool> fetch);

private:
    OneAtATime taps;
};

}  // namespace yunjie
