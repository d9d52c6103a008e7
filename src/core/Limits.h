// What may be done only so often. Each limit is a constant that names its stored settings.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/Services.h"

namespace yunjie {

/// Once a calendar day.
struct DailyLimit {
    std::string_view dateKey;

    bool usedOn(DateTime day) const { return IsOneDay(prefs().getDate(dateKey), day); }
    bool usedToday() const { return usedOn(now()); }
    void use(DateTime time = now()) const { prefs().setDate(dateKey, time); }
};

/// A count, or a flag, that belongs to the day of the stored date.
struct DailyCount {
    std::string_view countKey;
    DailyLimit day;

    int count() const { return prefs().getInt(countKey); }

    void resetOnNewDay(DateTime today = now()) const {
        if (!day.usedOn(today)) prefs().set(countKey, 0);
    }

    void record(int newCount, DateTime time = now()) const {
        prefs().set(countKey, newCount);
        day.use(time);
    }
};

/// Once in so many hours.
struct HoursWindow {
    std::string_view dateKey;
    std::chrono::hours length;

    DateTime lastRun() const { return prefs().getDate(dateKey); }
    bool due() const { return now() - length > lastRun(); }
    void use(DateTime time = now()) const { prefs().setDate(dateKey, time); }
    void makeDue() const { use(DateTime()); }
};

}  // namespace yunjie
