// The game in real time, as the program runs it, but with the hero page open: `hero-window --data DIR`.
#include <QGuiApplication>

#include "host/FrameLoop.h"
#include "host/QuitSignals.h"
#include "host/Speaker.h"
#include "platform/engine/Scene.h"

int main(int argc, char** argv) {
    using namespace yunjie;
    prepareQt();
    const QGuiApplication application(argc, argv);
    quitOnSignals();

    const std::string folder = QGuiApplication::arguments().last().toStdString();
    const SystemClock clock;
    const SteadyClock steadyClock;
    Random random(1);
    Speaker speaker;
    Session session(folder, settingsFor(folder), clock, steadyClock, random, speaker);
    const FrameLoop frames(session);
    QObject::connect(
        &session.bridge, &Bridge::sceneChanged, &application, [&] { session.engine.scene()->navigateTo("Hero"); },
        Qt::QueuedConnection);
    session.window.show();
    QGuiApplication::exec();
    return session.bridge.property("frontPage") == "Hero" ? EXIT_SUCCESS : EXIT_FAILURE;
}
