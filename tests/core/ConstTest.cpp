#include "core/Const.h"

#include "support/GameTest.h"

namespace yunjie::test {

TEST(NumberDisplay, SeparatesThousandsAndShortensLongNumbers) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"999999", "999,999"},
        {"1000000", "1,000A"},
        {"1234499", "1,234A"},
        {"1234567", "1,235A"},
        {"99999500", "100,000A"},
        {"123456789", "123B"},
        {"999500000", "1,000B"},
        {"1000000000000", "1,000C"},
        {"12345678901234567890123456789", "12,346H"},
        {"1234567890123456789012345678901", "1,234,568H"},
    };
    for (const auto& [digits, shown] : cases) EXPECT_EQ(Const::convertData(digits), shown);
}

TEST(DecimalCounters, AreExactAtAnyLength) {
    EXPECT_EQ(Const::stringAddCal("99999999999999999999", "1", false), "100000000000000000000");
    EXPECT_EQ(Const::stringAddCal("1234000", "567", true), "1,235A");
    EXPECT_EQ(Const::stringAddCal("010", "-3", false), "7");
    EXPECT_EQ(Const::stringSubCal("10", "25", false), "-15");
    EXPECT_THROW(Const::stringAddCal("0x10", "1", false), std::invalid_argument);
}

using VipMarkers = GameTest;

TEST_F(VipMarkers, ComeFromTheSettings) {
    config.set("marker.pm", "boss");
    EXPECT_FALSE(Const::isPm() || Const::isContriVip());
    player().vipType = "boss";
    EXPECT_TRUE(Const::isPm() && !Const::isContriVip());
    player().vipType = "contriVip";
    EXPECT_TRUE(!Const::isPm() && Const::isContriVip());
}

}  // namespace yunjie::test
