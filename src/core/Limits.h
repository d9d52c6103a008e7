// What may be done only so often. Each limit is a constant that names its stored settings.
//
// Using a limit only sets a marker. That holds at once, and reaches the disk with the next save, in one step with
// the record. So pay and count in any order, and then call `save`.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/engine/Numbers.h"
#include "platform/services/Services.h"

namespace yunjie {

/// A question that is asked at every start until it has been answered.
struct OneTimeQuestion {
    static constexpr int unanswered = 2, yes = 3, no = 4;

    std::string_view key;

    bool open() const { return prefs().getInt(key, unanswered) == unanswered; }
    void answer(bool agreed) const { prefs().mark(key, agreed ? yes : no); }
};

/// Once a calendar day.
struct DailyLimit {
    /// As a panel says it.
    static constexpr std::string_view onceADay = "每天一次";
    /// How often a day it lets its action run.
    static constexpr int timesADay = 1;

    std::string_view dateKey;

    bool usedOn(DateTime day) const { return IsOneDay(prefs().getDate(dateKey), day); }
    bool usedToday() const { return usedOn(now()); }
    void use(DateTime time = now()) const { prefs().mark(dateKey, time.text()); }
    void giveBack() const { use(DateTime()); }
};

/// A count, or a flag, that belongs to the day of the stored date.
struct DailyCount {
    std::string_view countKey;
    DailyLimit day;

    int count() const { return prefs().getInt(countKey); }
    void setCount(Int32 newCount) const { prefs().mark(countKey, newCount.get()); }

    void resetOnNewDay(DateTime today = now()) const {
        if (!day.usedOn(today)) setCount(0);
    }

    void record(int newCount, DateTime time = now()) const {
        setCount(newCount);
        day.use(time);
    }

    /// For a use that leaves nothing in the record, and so has no save to wait for.
    void recordAtOnce(int newCount) const {
        prefs().set(countKey, newCount);
        prefs().set(day.dateKey, now().text());
    }
};

/// Once in so many hours.
struct HoursWindow {
    std::string_view dateKey;
    std::chrono::hours length;

    DateTime lastRun() const { return prefs().getDate(dateKey); }

    /// A last run that lies further ahead than the window is long was timed by a wrong clock, and is not waited for.
    bool due() const { return now() - length > lastRun() || now() + length < lastRun(); }

    void use(DateTime time = now()) const { prefs().mark(dateKey, time.text()); }
    void makeDue() const { use(DateTime()); }
};

}  // namespace yunjie
