// The leaderboards as they are drawn, when other players have put anything in their names.
#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextLayout>

#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

using Leaderboards = WindowTest;

namespace {

/// The texts of the window that hold this, with the fonts that they are drawn in.
void findTexts(const QQuickItem& item, const QString& part, std::vector<std::pair<QString, QFont>>& found) {
    if (!item.isVisible()) return;
    if (item.inherits("QQuickText") && item.property("text").toString().contains(part)) {
        static const QRegularExpression tag("<[^>]*>");
        found.emplace_back(item.property("text").toString().remove(tag), item.property("font").value<QFont>());
    }
    for (const QQuickItem* child : item.childItems()) findTexts(*child, part, found);
}

/// Whether some character of the text has no glyph in the font or in any that Qt falls back on, and so is drawn as a
/// box.
bool drawsABox(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0)) return true;
    }
    return false;
}

}  // namespace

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

TEST_F(Leaderboards, DrawEveryCharacterOfANameEvenItsEmoji) {
    startPlaying();
    makeLateGame();
    addRivals();
    run("open PaiHang");
    run("frames 1");
    std::vector<std::pair<QString, QFont>> found;
    findTexts(*driver.game().window.contentItem(), "🐉", found);
    ASSERT_FALSE(found.empty()) << "the board shows the name";
    for (const auto& [text, font] : found) EXPECT_FALSE(drawsABox(text, font)) << text.toStdString();
}

}  // namespace yunjie::test
