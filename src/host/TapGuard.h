#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Panel.h"

namespace yunjie {

/// `Game.taps` in QML: keeps a slip of the finger from doing anything. A tap does not count if it comes before the
/// player could have read a new dialog or a button's warning, or if it is the second half of a double click and would
/// do something else than the first.
class TapGuard : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* armed READ armedButton NOTIFY armedChanged)

public:
    static constexpr std::chrono::milliseconds readingTime{400}, armedTime{4000};

    /// The clock must never run backwards.
    TapGuard(const Engine& running, const Clock& steadyClock) : engine(running), clock(steadyClock) {}

    /// Whether this tap is to run its button's action. A button that `asks` is armed by one tap and runs at the next.
    Q_INVOKABLE bool admits(QObject* button, const QString& action, bool asks, QPointF where);

    Q_INVOKABLE void disarm() { arm(nullptr); }

    /// Notices a dialog that has come to the front, and disarms a button that has waited too long.
    void update();

Q_SIGNALS:
    void armedChanged();

private:
    struct Tap {
        DateTime time;
        QPointF where;
        /// Set if the tap ran an action that needs no second tap, and so may be repeated as fast as the player likes.
        std::optional<QString> repeatable;
    };

    QObject* armedButton() const { return armed; }
    void arm(QObject* button);

    const Engine& engine;
    const Clock& clock;

    Tap lastTap;
    QPointer<QObject> armed;
    const Panel* dialog = nullptr;
    DateTime dialogShownAt;
};

}  // namespace yunjie
