/*
 * Drives the session from a timer: each timeout advances the engine by the time passed and then
 * has the bridge tell QML what changed. Window and application events reach the engine through
 * connections made once.
 */
#include "host/FrameLoop.h"

#include <QGuiApplication>

namespace yunjie {

FrameLoop::FrameLoop(Session& running) : session(running) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameLoop::runFrame);
    // The interval is still 0, so the first frame runs as soon as the event loop does, and
    // runFrame then sets the real one.
    timer.start();
    sinceLastFrame.start();

    connect(&session.window, &QWindow::activeChanged, this,
            [this] { session.engine.notifyFocus(session.window.isActive()); });
    connect(&session.window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { session.engine.notifyPause(state == Qt::WindowMinimized); });
    connect(&session.window, &QQuickWindow::frameSwapped, this, &FrameLoop::noteDrawing);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { session.engine.close(); });
}

float FrameLoop::frameSeconds(double elapsed, int frameRate) {
    constexpr double longestFrame = 0.5;
    // At 60 frames a second, a gap of 0.4 seconds counts in full, while one of 3 seconds becomes
    // 1/60.
    return static_cast<float>(elapsed > longestFrame ? 1.0 / frameRate : elapsed);
}

void FrameLoop::noteDrawing() {
    const std::size_t scene = session.engine.sceneIndex();
    // The exchange remembers the scene, so its later drawings log nothing.
    if (session.engine.scene() && std::exchange(drawnScene, scene) != scene) debugLog("Scene {} is on screen", scene);
}

void FrameLoop::runFrame() {
    Engine& engine = session.engine;
    const double elapsed = static_cast<double>(sinceLastFrame.nsecsElapsed()) * 1e-9;
    // Restarted before the frame's work, so that the work counts towards the next gap.
    sinceLastFrame.start();
    engine.frame(frameSeconds(elapsed, engine.targetFrameRate));
    if (engine.hasQuit()) return QCoreApplication::quit();

    session.bridge.sync();
    // Whole milliseconds: 60 frames a second give 16. Setting the interval restarts a running
    // timer, so it is done only on a change.
    if (const int interval = 1000 / engine.targetFrameRate; interval != timer.interval()) timer.setInterval(interval);
}

}  // namespace yunjie
