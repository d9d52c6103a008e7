#pragma once

#include <algorithm>
#include <string>

#include "online/ForcedRefresh.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// A lock as a tile or a button shows it: says what opens it, and is shown only while it is closed.
inline Label lockLabel(bool open, std::string condition) { return {.text = std::move(condition), .shown = !open}; }

/// Of several locks on one button, the first that is closed.
inline Label firstLock(std::initializer_list<Label> locks) {
    const auto closed = std::ranges::find_if(locks, &Label::shown);
    return closed == locks.end() ? Label{.shown = false} : *closed;
}

/// On the button of a forced refresh.
inline Label adCardLock() { return lockLabel(ForcedRefresh::affordable(), "广告卡不足"); }

}  // namespace yunjie
