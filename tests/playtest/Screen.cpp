/*
 * Reads a QML window as a list of texts and buttons, and sends it input. `settleWindow` brings the
 * items up to date, `describeScreen` then walks the item tree, and the areas it gives are in the
 * same window coordinates that `tapAt` and `scrollAt` take. Input events are sent directly, so
 * they have been handled when the call returns; what they set going may need the window settled
 * again.
 */
#include "playtest/Screen.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>

#include "playtest/StoreCalls.h"

namespace yunjie::playtest {
namespace {

// A text field gives what it displays, so a masked password stays masked.
QString wordsOf(const QQuickItem& item) {
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString();
    if (!item.inherits("QQuickText")) return {};
    // The marks that isolate a name cannot be seen.
    static const QRegularExpression tag("<[^>]*>"), isolate("[\u2066-\u2069]");
    // Line breaks are turned first, or they would be removed with the other tags.
    QString text = item.property("text").toString().replace("<br>", "\n").remove(tag).remove(isolate);
    // Entities come after the tags, so an escaped "&lt;b&gt;" survives as "<b>". The ampersand
    // comes last, so "&amp;lt;" ends as "&lt;" and is not decoded twice.
    return text.replace("&nbsp;", " ")
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

QJsonObject entryFor(const QString& text, const QRectF& area) {
    return {{"text", text},
            {"x", qRound(area.x())},
            {"y", qRound(area.y())},
            {"width", qRound(area.width())},
            {"height", qRound(area.height())},
            {"interactable", false}};
}

/// A button stands for its words if it has only one line of them; otherwise they are listed as well.
void addButton(const QQuickItem& item, const QRectF& area, QList<QJsonObject>& inside) {
    QStringList lines;
    for (const QJsonObject& entry : inside) {
        // An entry with an action is a button inside this one, and its text is not part of this
        // one's words.
        if (!entry.contains("action")) lines.append(entry["text"].toString());
    }
    // A button holding "Buy" alone becomes one entry. With "Buy" and "50" it is "Buy 50", followed
    // by both texts.
    if (inside.size() == 1 && lines.size() == 1) inside.clear();
    QJsonObject button = entryFor(lines.isEmpty() ? item.property("caption").toString() : lines.join(' '), area);
    button["action"] = item.property("action").toString();
    button["interactable"] = item.property("interactable").toBool();
    if (const int row = item.property("row").toInt(); row >= 0) button["row"] = row;
    inside.prepend(button);
}

QList<QJsonObject> entriesIn(const QQuickItem& item, QRectF inView) {
    // A list hides a row that waits to be used again by giving it the index -1.
    const bool pooled = item.property("index") == -1;
    // Returning here leaves out the children as well.
    if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0 || pooled) return {};
    const QRectF area = item.mapRectToScene(item.boundingRect()) & inView;
    // Children may reach beyond an item that does not clip, so only a clipping one narrows their
    // view.
    if (item.clip()) inView = area;

    QList<QJsonObject> entries;
    // The children go first because a button takes its words from their entries.
    for (const QQuickItem* child : item.childItems()) entries += entriesIn(*child, inView);
    // This check waits until after the children, as an item without a size of its own can hold
    // visible ones.
    if (area.width() < 1 || area.height() < 1) return entries;

    if (isButton(item)) {
        addButton(item, area, entries);
    } else if (const QString words = wordsOf(item); !words.isEmpty()) {
        entries.append(entryFor(words, area));
    }
    return entries;
}

bool isLoading(const QQuickItem* item) {
    constexpr int loading = 2;  // Image.Loading
    return (item->inherits("QQuickImage") && item->property("status").toInt() == loading) ||
           std::ranges::any_of(item->childItems(), isLoading);
}

}  // namespace

bool isButton(const QQuickItem& item) { return item.property("armed").isValid(); }

void settleWindow(QQuickWindow& window) {
    QCoreApplication::processEvents();
    // `processEvents` does not carry out deferred deletions when it is called outside an event
    // loop, so items given up by QML would still be there for the drawing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Draws now what is waiting to be drawn, instead of when the window's own timer says so.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &draw);
    QCoreApplication::processEvents();
}

void waitForPictures(QQuickWindow& window) {
    processEventsWhile([&] { return isLoading(window.contentItem()); });
}

QJsonArray describeScreen(QQuickWindow& window) {
    QJsonArray entries;
    for (const QJsonObject& entry : entriesIn(*window.contentItem(), QRectF({}, window.size()))) entries.append(entry);
    return entries;
}

void tapAt(QQuickWindow& window, QPointF point) {
    const QPointF global = window.mapToGlobal(point);
    // The button list is the state after the event: left is down after the press, and none after
    // the release.
    QMouseEvent press(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&window, &release);
}

void scrollAt(QQuickWindow& window, QPointF point, int distance) {
    // A wheel turned towards the user, which goes down a list, has a negative y.
    const QPoint delta(0, -distance);
    QWheelEvent wheel(point, window.mapToGlobal(point), delta, delta, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
}

void typeText(const QString& text) {
    // The text goes to whichever field has the focus, so the field must have been given it before,
    // as by a tap.
    QObject* field = QGuiApplication::focusObject();
    if (!field || !field->inherits("QQuickTextInput")) throw std::runtime_error("no text field has the focus");
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

}  // namespace yunjie::playtest
