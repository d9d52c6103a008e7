/*
 * Checks how marked text becomes runs of colour and size, how foreign text is kept from acting as
 * marks, how dark colours are lifted, and how the fight log keeps its lines.
 */
#include "platform/engine/RichText.h"

#include "support/GameTest.h"

namespace yunjie::test {

using Runs = std::vector<TextRun>;

TEST(RichText, NestsColoursAndSizes) {
    EXPECT_EQ(parseRichText("a<color=red>b<size=60><color=#00FF0080>c</color>d</size></color>e"),
              (Runs{{"a"}, {"b", 0xFF0000}, {"c", 0x00FF00, 60}, {"d", 0xFF0000, 60}, {"e"}}));
}

TEST(RichText, ShowsEverythingElseAsItStands) {
    for (const std::string text :
         {"<虚空>天赋<遁入虚空>", "<b>1<2</b>", "<color=nonsense>x</color>", "<size=>", "<", "</size>"}) {
        // One run with the whole text: an unknown or broken mark is neither dropped nor allowed to
        // split it.
        EXPECT_EQ(parseRichText(text), Runs{{text}});
    }
}

TEST(RichText, AForeignNameCannotChangeTheTextAroundIt) {
    for (const std::string name : {"</color><size=900>", "<color=red", "<<color=blue>", "a<"}) {
        EXPECT_EQ(parseRichText("<color=green>" + literal(name) + "></color>!"), (Runs{{name + ">", 0x008000}, {"!"}}));
    }
    EXPECT_EQ(literal("一\n二\xE2\x80\xAE三"), "一 二 三");
    // With no mark of its own that could end the isolate early.
    EXPECT_EQ(isolated("<color=red>一\u2069二"), "\u2068<\u2060color=red>一 二\u2069");
    EXPECT_EQ(isolated(""), "");
}

TEST(RichText, DarkColoursAreLiftedAndKeepTheirHue) {
    EXPECT_EQ(readable(0xFFFF00), 0xFFFF00u);
    const Rgb blue = readable(0x0000FF);
    EXPECT_EQ(blue & 0xFF, 0xFFu);
    // Red and green rise by the same amount, so the hue stays blue.
    EXPECT_EQ(blue >> 16, blue >> 8 & 0xFF);
    EXPECT_THAT(blue >> 16, testing::AllOf(testing::Gt(0x80u), testing::Lt(0xC0u)));
    EXPECT_GT(readable(0x4B4B4B), 0x909090u);
}

using Log = GameTest;

TEST_F(Log, JoinsPiecesIntoLinesAndIsEmptiedPastItsLimit) {
    FightLog log;
    log.append("获得");
    log.add(" {}\n", 7);
    log.append("二\n三");
    EXPECT_EQ(log.text(), "获得09:00:00 7\n二\n三");
    ASSERT_EQ(log.lineCount(), 3u);
    EXPECT_EQ(log.line(0), "获得09:00:00 7");
    EXPECT_EQ(log.line(2), "三");

    log.clear();
    // One piece is 3 UTF-16 units, so 5000 of them make exactly 15,000, which is still kept. The
    // "x" goes one past that and empties the log.
    for (int units = 0; units < 15'000; units += 3) log.append("云😀");
    log.limitLength();
    EXPECT_EQ(log.lineCount(), 1u);
    log.append("x");
    log.limitLength();
    EXPECT_EQ(log.text(), "");
}

}  // namespace yunjie::test
