// Time is kept as instants, so that a change of zone or of daylight-saving time never moves it backwards.
// Only the calendar and the texts are local.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace yunjie {

struct DateTime {
    using Span = std::chrono::microseconds;

    /// A new date-time is the minimum date, the first moment of the year 1.
    Span sinceEpoch = std::chrono::seconds(-62'135'596'800);

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(Span span) const { return {sinceEpoch + span}; }
    DateTime operator-(Span span) const { return {sinceEpoch - span}; }
    Span operator-(DateTime earlier) const { return sinceEpoch - earlier.sinceEpoch; }

    /// Whether this lies in the years 1 to 9999, where differences and texts are safe.
    bool isValid() const;

    std::chrono::weekday localWeekday() const;

    /// The local time as "yyyy-MM-dd HH:mm:ss", the default date format.
    std::string text() const;

    /// The local time as "HH:mm:ss".
    std::string timeText() const;

    /// Reads what `text` writes; a "T" may stand for the blank.
    static std::optional<DateTime> parse(std::string_view text);
};

/// Whether both fall on the same day of the local calendar.
bool IsOneDay(DateTime t1, DateTime t2);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

/// Measures spans of real time, whatever is done to the system's clock. Its dates mean nothing.
class SteadyClock final : public Clock {
public:
    DateTime now() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    DateTime now() const override { return time; }

    DateTime time = SystemClock().now();
};

}  // namespace yunjie
