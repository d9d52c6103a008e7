/*
 * Checks the arithmetic that stops at its limits, the cutting of floats to whole numbers, scripted
 * and generated draws, and the short text of a float.
 */
#include "platform/engine/Numbers.h"

#include <cmath>

#include "platform/engine/Text.h"
#include "support/GameTest.h"

namespace yunjie::test {

TEST(Numbers, SaturateInsteadOfWrapping) {
    const Int64 most = Int64::highest, least = Int64::lowest;
    EXPECT_EQ(most + 1, most);
    EXPECT_EQ(least + -1, least);
    EXPECT_EQ(least - 1, least);
    // The true result is one above the highest value, since the negative range reaches one
    // further.
    EXPECT_EQ(0 - least, most);
    EXPECT_EQ(most * 2, most);
    EXPECT_EQ(most * -2, least);
    EXPECT_EQ(least * -1, most);

    Int32 small = Int32::highest;
    // A sum with an Int32 is wider than 32 bits and goes past its limit, while ++ has to stay
    // within it.
    EXPECT_EQ(small + 1, 2'147'483'648);
    EXPECT_EQ(++small, Int32::highest);
    EXPECT_EQ(Int64(std::numeric_limits<std::size_t>::max()), most);
}

TEST(Numbers, FloatsAreCutTowardZeroAndHeldToTheLimits) {
    const std::pair<double, std::int64_t> cases[] = {
        {1234.99, 1234},        {-1234.99, -1234},          {0x1p63, Int64::highest},
        {-1e30, Int64::lowest}, {INFINITY, Int64::highest}, {NAN, 0},
    };
    for (const auto& [real, whole] : cases) EXPECT_EQ(toInt64(real), whole) << real;
}

TEST(Draws, FollowTheirScriptAndThenTheGenerator) {
    Random random(7);
    // Each draw uses up one fraction. For 5 to 9 the upper end is excluded: 0.5 gives 5 + 0.5 * 4
    // = 7, and 1 is held at 8.
    random.script({0, 1, 0.25, 0, 0.5, 1});
    EXPECT_EQ(random.real(10, 20), 10);
    EXPECT_EQ(random.real(10, 20), 20);
    EXPECT_EQ(random.percent(), 25);
    EXPECT_EQ(random.integer(5, 9), 5);
    EXPECT_EQ(random.integer(5, 9), 7);
    EXPECT_EQ(random.integer(5, 9), 8);

    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[random.integer(5, 9)];
    ASSERT_EQ(seen.size(), 4u);
    // Each of the four values is expected 1000 times with a standard deviation of about 27, so 120
    // leaves ample room.
    for (int value = 5; value < 9; ++value) EXPECT_NEAR(seen[value], 1000, 120);
}

TEST(Numbers, ARealIsShownWithoutTheNoiseOfSinglePrecision) {
    const std::pair<float, std::string_view> cases[] = {
        {0.65068996f, "0.6507"}, {6.6099997f, "6.61"}, {315.4998f, "315.5"}, {35'815.49f, "35815.5"}, {150, "150"},
        {0.01234f, "0.01234"},   {99.013f, "99.013"},  {-1e-8f, "0"},        {1e10f, "10000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(realText(value), text);
}

}  // namespace yunjie::test
