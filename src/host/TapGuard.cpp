#include "host/TapGuard.h"

#include <QLineF>

#include "platform/engine/Scene.h"

namespace yunjie {
namespace {

/// How far apart, in pixels, the two halves of a double click may land.
constexpr double doubleClickDistance = 12;

const Panel* frontDialogOf(const Scene* scene) {
    if (!scene || scene->openPanels().empty()) return nullptr;
    const Panel* front = scene->openPanels().back();
    return front->isPage() ? nullptr : front;
}

}  // namespace

bool TapGuard::admits(QObject* button, const QString& action, bool asks, QPointF where) {
    // A tap that does not count is remembered too, so a burst of any length never gets through.
    const Tap before = std::exchange(lastTap, {clock.now(), where});
    if (dialog && lastTap.time - dialogShownAt < readingTime) return false;
    if (lastTap.time - before.time < readingTime) {
        const bool sameSpot = QLineF(before.where, where).length() <= doubleClickDistance;
        if (button == armed || (sameSpot && before.repeatable != action)) return false;
    }

    if (asks && button != armed) {
        arm(button);
        return false;
    }
    disarm();
    if (!asks) lastTap.repeatable = action;
    return true;
}

void TapGuard::update() {
    const Panel* front = frontDialogOf(engine.scene());
    if (std::exchange(dialog, front) != front) dialogShownAt = clock.now();
    if (armed && clock.now() - lastTap.time > armedTime) disarm();
}

void TapGuard::arm(QObject* button) {
    if (std::exchange(armed, button) != button) Q_EMIT armedChanged();
}

}  // namespace yunjie
