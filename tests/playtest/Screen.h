// The window as a player meets it: what can be seen, and real input events.
#pragma once

#include <QJsonArray>
#include <QPointF>

class QQuickItem;
class QQuickWindow;

namespace yunjie::playtest {

/// Lets QML finish what it has begun, and lays the window out.
void settleWindow(QQuickWindow& window);

/// Waits for the pictures that load in the background.
void waitForPictures(QQuickWindow& window);

/// Whether it is a `Tap`, and not just something that hands an action on to one.
bool isButton(const QQuickItem& item);

/// Every text and button that is in view and not under a dialog, with the part of the window that it covers.
QJsonArray describeScreen(QQuickWindow& window);

void tapAt(QQuickWindow& window, QPointF point);

/// Turns the wheel; a positive distance, in pixels, goes further down the list.
void scrollAt(QQuickWindow& window, QPointF point, int distance);

/// Commits text as an input method does.
void typeText(const QString& text);

}  // namespace yunjie::playtest
