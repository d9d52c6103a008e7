#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "host/Session.h"

namespace yunjie {

/// Runs a session in real time. Frames come from a timer, not from drawing, so a hidden window fights on.
class FrameLoop : public QObject {
public:
    explicit FrameLoop(Session& session);

    /// The seconds that a frame stands for, given how long it has been since the last. A long gap, such as a
    /// suspend, counts as one ordinary frame.
    static float frameSeconds(double elapsed, int frameRate);

private:
    void runFrame();

    /// Logs when a scene is first drawn, which is what a launch is timed by.
    void noteDrawing();

    Session& session;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
    std::optional<std::size_t> drawnScene;
};

}  // namespace yunjie
