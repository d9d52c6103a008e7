#include "platform/services/DateTime.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/engine/Text.h"

namespace yunjie {
namespace {

// The minimum date reads the same in every zone.
constexpr std::string_view minimumText = "0001-01-01 00:00:00";

std::tm localCalendar(DateTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time.sinceEpoch).count();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

bool hasDateShape(std::string_view text) {
    if (text.size() != minimumText.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char expected = minimumText[i];
        const bool fits = expected == '0' || expected == '1'
                              ? text[i] >= '0' && text[i] <= '9'
                              : text[i] == expected || (expected == ' ' && text[i] == 'T');
        if (!fits) return false;
    }
    return true;
}

}  // namespace

bool DateTime::isValid() const {
    constexpr std::chrono::seconds year10000(253'402'300'800);
    return *this >= DateTime() && sinceEpoch < year10000;
}

std::chrono::weekday DateTime::localWeekday() const {
    return std::chrono::weekday(static_cast<unsigned>(localCalendar(*this).tm_wday));
}

std::string DateTime::text() const {
    if (*this == DateTime()) return std::string(minimumText);
    const std::tm local = localCalendar(*this);
    return fmt::format("{:04}-{:02}-{:02} {}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, timeText());
}

std::string DateTime::timeText() const {
    const std::tm local = localCalendar(*this);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!hasDateShape(text)) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits) {
        return static_cast<int>(*parseInteger(text.substr(at, digits)));
    };
    const auto date = std::chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    std::tm local{.tm_sec = number(17, 2),
                  .tm_min = number(14, 2),
                  .tm_hour = number(11, 2),
                  .tm_mday = number(8, 2),
                  .tm_mon = number(5, 2) - 1,
                  .tm_year = number(0, 4) - 1900,
                  .tm_isdst = -1};
    if (!date.ok() || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 59) return std::nullopt;
    if (date <= std::chrono::year(1) / 1 / 1) return DateTime();
    return DateTime{std::chrono::seconds(std::mktime(&local))};
}

bool IsOneDay(DateTime t1, DateTime t2) {
    const std::tm first = localCalendar(t1);
    const std::tm second = localCalendar(t2);
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

DateTime SystemClock::now() const {
    return {std::chrono::floor<DateTime::Span>(std::chrono::system_clock::now().time_since_epoch())};
}

DateTime SteadyClock::now() const {
    return {std::chrono::floor<DateTime::Span>(std::chrono::steady_clock::now().time_since_epoch())};
}

}  // namespace yunjie
