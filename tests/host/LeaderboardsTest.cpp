// The leaderboards as they are drawn, when other players have put anything in their names.
#include <QRegularExpression>

#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

using Leaderboards = WindowTest;

TEST_F(Leaderboards, KeepEachPlaceOnOneLineWithItsWholeScoreAndTheRulesInView) {
    startPlaying();
    makeLateGame();
    addRivals();
    run("open PaiHang");
    for (const auto& [tab, rules] : {std::pair("PaiHang.change", "每日奖励"), {"PaiHang.change1", "按转生次数排名"}}) {
        SCOPED_TRACE(tab);
        run(std::string("call ") + tab);
        int places = 0;
        for (const Writing& writing : writings()) {
            SCOPED_TRACE(writing.text);
            const bool isScore =
                QString::fromStdString(writing.text).contains(QRegularExpression("^\\x{2068}[0-9]+\\x{2069}[层转]$"));
            const bool isRules = writing.text.starts_with(rules);
            places += isScore;
            EXPECT_FALSE(isScore && writing.cut);
            EXPECT_TRUE(isRules || writing.lines == 1);
            EXPECT_TRUE(!(isScore || isRules) || writing.visible == writing.area) << "it is not all in view";
        }
        EXPECT_EQ(places, 10);
        EXPECT_THAT(screenText(), Not(testing::ContainsRegex("-[0-9]"))) << "a dash before a number reads as a minus";
    }
}

}  // namespace yunjie::test
