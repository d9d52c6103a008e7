// The game in real time, as the program runs it, but asking for a save every 2.7 seconds, as ordinary play does
// after its fights, so that a fight that never ends saves too: `saving-window --data DIR`.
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

    const std::string folder = QGuiApplication::arguments().last().toStdString();
    const SystemClock clock;
    const SteadyClock steadyClock;
    Random random(1);
    Speaker speaker;
    Session session(folder, settingsFor(folder), clock, steadyClock, random, speaker);
    const FrameLoop frames(session);
    QTimer saves;
    QObject::connect(&saves, &QTimer::timeout, [&] {
        if (session.engine.sceneIndex() == 1) session.engine.scene()->call("PlayerSaveProgress.updateSaveData");
    });
    saves.start(2700);
    session.window.show();
    QGuiApplication::exec();
    return session.engine.refusal() ? EXIT_FAILURE : EXIT_SUCCESS;
}
