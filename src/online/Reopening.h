#pragma once

#include <string>

#include "core/Limits.h"

namespace yunjie {

/// When a window that is not due yet will be, as a panel says it: "今天15:30". No window is longer than a day.
inline std::string reopening(const HoursWindow& window) {
    constexpr std::size_t hoursAndMinutes = 5;
    // Rounded up, so that the window is due by the minute that is named.
    const DateTime time = window.lastRun() + window.length + std::chrono::minutes(1);
    return (IsOneDay(time, now()) ? "今天" : "明天") + time.timeText().substr(0, hoursAndMinutes);
}

}  // namespace yunjie
