// The game in real time, as the program runs it, with one thing more for the benchmarks: `bench-window WHAT --data
// DIR`.
//   hero    opens the hero page, and fails unless it stays open
//   saving  asks for a save every 2.7 seconds, as ordinary play does after its fights, so that a fight that never ends
//           saves too
#include <QGuiApplication>
#include <QTimer>

#include "host/FrameLoop.h"
#include "host/QuitSignals.h"
#include "host/Speaker.h"
#include "platform/engine/Scene.h"

int main(int argc, char** argv) {
    using namespace yunjie;
    prepareQt();
    const QGuiApplication application(argc, argv);
    quitOnSignals();

    const QStringList arguments = QGuiApplication::arguments();
    const bool hero = arguments.at(1) == "hero";
    const std::string folder = arguments.last().toStdString();
    const SystemClock clock;
    const SteadyClock steadyClock;
    Random random(1);
    Speaker speaker;
    Session session(folder, settingsFor(folder), clock, steadyClock, random, speaker);
    const FrameLoop frames(session);
    QTimer saves;
    if (hero) {
        QObject::connect(
            &session.bridge, &Bridge::sceneChanged, &application, [&] { session.engine.scene()->navigateTo("Hero"); },
            Qt::QueuedConnection);
    } else {
        QObject::connect(&saves, &QTimer::timeout, [&] {
            if (session.engine.sceneIndex() == 1) session.engine.scene()->call("PlayerSaveProgress.updateSaveData");
        });
        saves.start(2700);
    }
    session.window.show();
    QGuiApplication::exec();
    const bool failed = hero ? session.bridge.property("frontPage") != "Hero" : session.engine.refusal().has_value();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
