/*
 * Checks dates in a zone eight hours ahead of UTC: parsing, printing, the weekday, and whether two
 * times share a calendar day.
 */
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace yunjie::test {

TEST(Dates, GoByTheLocalCalendar) {
    const TimeZone china("CST-8");
    const DateTime late = DateTime::parse("2026-03-01T23:59:00").value();
    // 23:59 here is 15:59 UTC.
    EXPECT_EQ(late.sinceEpoch, 1'772'380'740s);
    EXPECT_EQ(late.localWeekday(), std::chrono::Sunday);
    EXPECT_EQ((late + 2min).text(), "2026-03-02 00:01:00");
    EXPECT_FALSE(IsOneDay(late, late + 2min));
    EXPECT_TRUE(IsOneDay(late, late - 23h));
    // Same day and month, so the year must count too.
    EXPECT_FALSE(IsOneDay(late, late + 365 * 24h));
    EXPECT_EQ(DateTime::parse(DateTime().text()), DateTime());
}

TEST(Dates, ParseOnlyWhatExists) {
    for (const auto* text :
         {"", "2026-02-30 09:00:00", "2026-03-02 24:00:00", "2026-3-2 9:00:00", "2026-03-02 09:00:0x"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

}  // namespace yunjie::test
