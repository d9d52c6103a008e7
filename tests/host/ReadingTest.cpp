// Every text of every panel can be read, on an early record and on a late one among long-named rivals.
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

#include "equipment/Equi.h"
#include "host/WindowTest.h"
#include "online/Seats.h"
#include "playtest/Screen.h"
#include "playtest/StoreCalls.h"
#include "support/Records.h"

namespace yunjie::test {
namespace {

/// A text as it is laid out.
struct Writing {
    std::string text;
    int pixelSize;
    QSizeF box, content;
    /// Where it is drawn, and where the surface that holds it is, in the window's pixels.
    QRectF area, surface;
};

std::string shown(const QRectF& area) {
    return fmt::format("{}×{} at ({}, {})", area.width(), area.height(), area.x(), area.y());
}

/// The button that holds it, or else all of the window if it lies on no card, bar or other surface.
QRectF surfaceUnder(const QQuickItem& item) {
    const QQuickItem* holder = item.parentItem();
    while (holder->parentItem() && !holder->property("edge").isValid() && !playtest::isButton(*holder)) {
        holder = holder->parentItem();
    }
    return holder->mapRectToScene(holder->boundingRect());
}

void collect(const QQuickItem& item, std::vector<Writing>& found) {
    // A list hides a row that waits to be used again by giving it the index -1.
    if (!item.isVisible() || item.opacity() == 0 || item.property("index") == -1) return;
    for (const QQuickItem* child : item.childItems()) collect(*child, found);
    if (!item.inherits("QQuickText") || item.property("text").toString().isEmpty()) return;
    found.push_back({item.property("text").toString().toStdString(),
                     item.property("fontInfo").value<QJSValue>().property("pixelSize").toInt(),
                     item.size(),
                     {item.property("contentWidth").toReal(), item.property("contentHeight").toReal()},
                     item.mapRectToScene(item.boundingRect()),
                     surfaceUnder(item)});
}

/// A text without its markup and its blanks, as it reads.
std::string plain(const QString& text) {
    static const QRegularExpression tag("<[^>]*>"), blank("\\s|&nbsp;");
    return QString(text)
        .remove(tag)
        .remove(blank)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&amp;", "&")
        .toStdString();
}

/// The buttons that would warn at a tap, whether or not a scroll hides them now; of a list, its first row.
void collectWarners(QQuickItem& item, std::vector<QQuickItem*>& found) {
    if (!item.isVisible() || item.property("index") == -1) return;
    const bool warns = !item.property("warning").toString().isEmpty() && item.property("interactable").toBool();
    if (playtest::isButton(item) && warns && item.property("row").toInt() <= 0) found.push_back(&item);
    for (QQuickItem* child : item.childItems()) collectWarners(*child, found);
}

class Reading : public WindowTest {
protected:
    std::vector<Writing> writings() {
        run("frames 1");
        std::vector<Writing> found;
        collect(*driver.game().window.contentItem(), found);
        return found;
    }

    const QObject& theme() {
        QQmlEngine& engine = *driver.game().window.engine();
        return *engine.singletonInstance<QObject*>(qmlTypeId("Yunjie", 1, 0, "Theme"));
    }

    /// The size that the theme gives its smallest print.
    int readable() { return theme().property("tiny").toInt(); }

    /// Opens each panel in turn, and holds each of its texts to the theme's smallest size and to its own box.
    void readEveryPanel() {
        const int smallest = readable();
        for (const Panel& panel : engine().scene()->panels()) {
            run("call Panels.home");
            panel.object->shown = true;
            for (const Writing& writing : writings()) {
                SCOPED_TRACE(panel.name + ": " + writing.text);
                EXPECT_GE(writing.pixelSize, smallest);
                // A pixel's slack for the rounding of a layout, and half a line's for the room above and below the
                // letters that a low bar may cover.
                EXPECT_LE(writing.content.width(), writing.box.width() + 1);
                EXPECT_LE(writing.content.height(), writing.box.height() + writing.pixelSize / 2);
                EXPECT_TRUE(writing.surface.adjusted(-1, -1, 1, 1).contains(writing.area))
                    << shown(writing.area) << " lies over the edge of " << shown(writing.surface);
            }
            panel.object->shown = false;
        }
    }

    /// Arms each button of each panel that warns, and holds the warning to what every text is held to: all of it is
    /// shown, on the button or where its page shows it, within its own box and its surface.
    void readEveryWarning() {
        const int smallest = readable();
        for (const Panel& panel : engine().scene()->panels()) {
            run("call Panels.home");
            panel.object->shown = true;
            run("frames 1");
            std::vector<QQuickItem*> warners;
            collectWarners(*driver.game().window.contentItem(), warners);
            // By name, since a tap may lay a list out anew.
            std::vector<std::pair<std::string, int>> targets;
            for (const QQuickItem* item : warners) {
                targets.emplace_back(item->property("action").toString().toStdString(), item->property("row").toInt());
            }
            for (const auto& [action, row] : targets) {
                SCOPED_TRACE(panel.name + ": " + action);
                tap(action, row);
                std::vector<QQuickItem*> armed;
                collectWarners(*driver.game().window.contentItem(), armed);
                std::erase_if(armed, [](const QQuickItem* item) { return !item->property("armed").toBool(); });
                ASSERT_EQ(armed.size(), 1U) << "a tap arms the button";
                const std::string words = plain(armed[0]->property("warning").toString());
                int showing = 0;
                for (const Writing& writing : writings()) {
                    if (plain(QString::fromStdString(writing.text)).find(words) == std::string::npos) continue;
                    ++showing;
                    EXPECT_GE(writing.pixelSize, smallest) << words;
                    EXPECT_LE(writing.content.width(), writing.box.width() + 1) << words;
                    EXPECT_LE(writing.content.height(), writing.box.height() + writing.pixelSize / 2) << words;
                    EXPECT_TRUE(writing.surface.adjusted(-1, -1, 1, 1).contains(writing.area))
                        << words << ": " << shown(writing.area) << " lies over the edge of " << shown(writing.surface);
                }
                EXPECT_GT(showing, 0) << "nothing shows the warning \"" << words << '"';
                QMetaObject::invokeMethod(armed[0], "disarm");
            }
            panel.object->shown = false;
        }
    }
};

}  // namespace

TEST_F(Reading, NoTextShrinksBelowTheThemesSmallestOrSpillsOutOfItsPlace) {
    startPlaying();
    readEveryPanel();
    makeLateGame();
    addRivals();
    run("frames 40");
    readEveryPanel();
}

TEST_F(Reading, AButtonShowsAllOfItsWarningOnceItIsArmed) {
    startPlaying();
    makeLateGame();
    addRivals();
    // In a shelter, and in the master's seat, whose buttons warn too.
    run("call Help.join1");
    const std::vector<Row> seats = playtest::outcomeOf(findSeats(SeatOrder::masterFirst));
    changeSeat(seats.at(0).id, {{"userId", playtest::outcomeOf(playerId())}, {"userName", player().name.str()}});
    // The first of the bag is special, and the sales take precious pieces with the rest.
    Equi::single->dingZhi1();
    for (int piece = 0; piece < 10; ++piece) Equi::single->angelPraiseGeneration();
    std::ranges::rotate(player().playerEquies, player().playerEquies.end() - 11);
    Equi::single->openEqui();
    run("frames 40");
    for (const char* size : {"360 640", "1080 1920"}) {
        SCOPED_TRACE(size);
        run(std::string("resize ") + size);
        readEveryWarning();
    }
}

TEST_F(Reading, TheWindowGrowsBackToASizeAtWhichTheSmallestPrintIsNearlyNinePixels) {
    startPlaying();
    for (const auto& [asked, kept] : {std::pair(QSize(200, 300), QSize(360, 640)),
                                      {{1000, 300}, {1000, 640}},
                                      {{300, 900}, {360, 900}},
                                      {{500, 700}, {500, 700}}}) {
        run(fmt::format("resize {} {}", asked.width(), asked.height()));
        const QSize size = driver.game().window.size();
        EXPECT_EQ(std::pair(size.width(), size.height()), std::pair(kept.width(), kept.height()));
        EXPECT_GE(theme().property("scale").toReal() * readable(), 8.75);
    }
}

}  // namespace yunjie::test
