/*
 * Drives the real game for the window tests and reads back what it shows. Commands go through the
 * driver; a tap looks its button up in the screen listing, scrolls if needed, moves the clock on
 * and then hits the middle. For layout checks the item tree of the window is walked directly,
 * which gives sizes and clipping for each text. Rivals and seats are written straight into the
 * store's database in the test folder, past the game's own calls.
 */
#include "host/WindowTest.h"

#include <QJSValue>
#include <QQuickItem>

#include "host/CloudJson.h"
#include "online/Board.h"
#include "online/Seats.h"
#include "online/StatsRow.h"
#include "online/TaZhu.h"
#include "playtest/StoreCalls.h"
#include "store/Rows.h"

namespace yunjie::test {
namespace {

QRectF areaOf(const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); }

// Climbs to the nearest ancestor with an edge property, or to the root if there is none. The item
// must have a parent, as a text in the window does.
QRectF surfaceUnder(const QQuickItem& item) {
    const QQuickItem* holder = item.parentItem();
    while (holder->parentItem() && !holder->property("edge").isValid()) holder = holder->parentItem();
    return areaOf(*holder);
}

// inView is passed by value, so a clipping item narrows it for its own subtree and not for its
// siblings. A hidden or fully transparent item ends the walk for everything below it.
void collect(const QQuickItem& item, QRectF inView, std::vector<Writing>& found) {
    // A list hides a row that waits to be used again by giving it the index -1.
    if (!item.isVisible() || item.opacity() == 0 || item.property("index") == -1) return;
    if (item.clip()) inView &= areaOf(item);
    for (const QQuickItem* child : item.childItems()) collect(*child, inView, found);
    if (!item.inherits("QQuickText") || item.property("text").toString().isEmpty()) return;
    found.push_back({item.property("text").toString().toStdString(),
                     item.property("fontInfo").value<QJSValue>().property("pixelSize").toInt(),
                     item.property("lineCount").toInt(),
                     item.property("truncated").toBool(),
                     item.size(),
                     {item.property("contentWidth").toReal(), item.property("contentHeight").toReal()},
                     areaOf(item),
                     areaOf(item) & inView,
                     surfaceUnder(item)});
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt also warns about the machine, which is not the game's fault.
    if (type != QtDebugMsg && message.contains("qrc:")) ADD_FAILURE() << message.toStdString();
}

}  // namespace

// QRect works in whole pixels with an inclusive right edge: x 10 and width 5 give 12, and width 4
// gives 11.
QPoint middleOf(const QJsonObject& entry) {
    return QRect(entry["x"].toInt(), entry["y"].toInt(), entry["width"].toInt(), entry["height"].toInt()).center();
}

// The fixed time keeps the tests independent of the machine's date, and the empty sink keeps the
// game's log out of their output.
WindowTest::WindowTest() {
    qInstallMessageHandler(failOnWarning);
    setLogSink([](std::string_view) {});
    run("clock 2026-03-02T09:00:00");
}

WindowTest::~WindowTest() { setLogSink({}); }

// Only panels of the question kind are hidden, and by their flag, so none of their answers is
// carried out.
void WindowTest::startPlaying(const std::string& account) {
    run("start " + account);
    for (const Panel& panel : engine().scene()->panels()) {
        if (panel.kind == Panel::Kind::question) panel.object->shown = false;
    }
    run("call Panels.home");
}

std::optional<QJsonObject> WindowTest::button(const std::string& action, int row) {
    constexpr int leastInView = 16;
    for (const QJsonValue entry : run("screen").toArray()) {
        const bool inView = entry["height"].toInt() >= leastInView;
        // An entry without a row reads as -1 and so matches the default. One listed with a height
        // below 16 pixels counts as out of view, which makes scrollTo go on.
        if (entry["action"] == action.c_str() && entry["row"].toInt(-1) == row && inView) return entry.toObject();
    }
    return std::nullopt;
}

QJsonObject WindowTest::scrollTo(const std::string& action, int row) {
    constexpr int mostScrolls = 12;
    auto found = button(action, row);
    for (int scrolls = 0; !found && scrolls < mostScrolls; ++scrolls) {
        // The first scroll is a jump far past any page length to reach one end; the rest go the
        // other way in steps of 300, at most 11 of them.
        run(scrolls == 0 ? "scroll 225 500 -100000" : "scroll 225 500 300");
        found = button(action, row);
    }
    if (!found || !found->value("interactable").toBool()) throw std::runtime_error(action + " cannot be tapped");
    return *found;
}

void WindowTest::tap(const std::string& action, int row) {
    const QJsonObject found = scrollTo(action, row);
    // The clock moves after the button is found. No frame runs in between, so the position is
    // still right when the tap lands.
    pause();
    tapOn(found);
}

void WindowTest::pause() { run("clock " + (now() + 2s).text()); }

void WindowTest::tapOn(const QJsonObject& entry) {
    run(fmt::format("tap {} {}", middleOf(entry).x(), middleOf(entry).y()));
}

std::vector<Writing> WindowTest::writings() {
    // One frame lets pending changes reach the layout before it is measured.
    run("frames 1");
    QQuickWindow& window = driver.game().window;
    std::vector<Writing> found;
    collect(*window.contentItem(), QRectF({}, window.size()), found);
    return found;
}

void WindowTest::addRivals() {
    const std::string names[] = {
        std::string(60, 'W'),
        "一二三四五六七八九十一二三四五六七八九十",
        "玩家12345",
        "a b c d e f g h i j k l m n o p q r s t",
        "龍" + std::string(40, 'm'),
        "甲",
        "<color=red>乙</color>",
        "丙🐉丁🔥",
        "戊己庚辛壬癸",
        std::string(26, 'Z'),
    };
    // As the operator may, straight into the game's own store.
    store::Sql database(folder.path + "/store.sqlite");
    for (int place = 0; place < std::ssize(names); ++place) {
        CloudFields row = ownStats(fmt::format("rival{}", place));
        row["userName"] = names[place];
        // Falls with the place, so rival0 leads both boards and the names appear there in the
        // order of the list.
        row[floorField] = Int64(9'000'000 - place);
        row[rebirthsField] = Int64(8'000'000 - place);
        // A rival of its own strength, so that a duel's two sides can be told apart.
        row["baseAtt"] = Int64(1'000'000 + place);
        store::Rows(database, store::classNamed(statsClass)).create(toJson(row));
    }
    // With the master first, rival0 gets the master's seat and rival1 the one after it.
    const std::vector<Row> seats = playtest::outcomeOf(findSeats(SeatOrder::masterFirst));
    for (int place = 0; place < 2; ++place) {
        changeSeat(seats.at(place).id, {{"userId", fmt::format("rival{}", place)}, {"userName", names[place]}});
    }
    // So that the boards and the seats fetch them at their next opening.
    for (const HoursWindow& window : {floorBoardWindow, rebirthBoardWindow, TaZhu::listWindow}) window.makeDue();
}

void WindowTest::changeSeat(const std::string& rowId, const CloudFields& fields) {
    store::Sql database(folder.path + "/store.sqlite");
    store::Rows seats(database, store::seatClass);
    const qint64 id = std::stoll(rowId);
    QJsonObject row = seats.fieldsOf(id);
    const QJsonObject changes = toJson(fields);
    // replace takes a whole row, so the stored fields are read first and only the named ones
    // overwritten; the others keep their values.
    for (auto field = changes.begin(); field != changes.end(); ++field) row[field.key()] = field.value();
    seats.replace(id, row);
}

std::string WindowTest::screenText() {
    std::string text;
    // Each entry ends in a line break, so a test can tell a complete text from the start of a
    // longer one, as with "等级:1\n".
    for (const QJsonValue entry : run("screen").toArray()) text += entry["text"].toString().toStdString() + "\n";
    return text;
}

}  // namespace yunjie::test
