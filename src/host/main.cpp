/*
 * Starts the game and turns its outcome into an exit code. The options are read first, under a
 * short-lived application object, then the display is checked, and only then is the windowed
 * application built, followed by the session and its frame loop. A standard exception thrown on
 * the way ends in main, which prints its message to stderr and reports failure.
 */
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <random>

#include "core/PlayerSaveProgress.h"
#include "host/FrameLoop.h"
#include "host/QuitSignals.h"
#include "host/Session.h"
#include "host/Speaker.h"

namespace {

using namespace yunjie;

struct Options {
    std::string dataFolder;
    Settings settings;
};

/// Needs no display. Exits for --help, --version and a bad option.
Options readOptions(int argc, char** argv) {
    // Qt allows one application object at a time. This one is gone on return, which makes room for
    // the QGuiApplication that play builds afterwards.
    const QCoreApplication application(argc, argv);
    const QString standardFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption data("data", "Keep the save in <DIR> instead of " + standardFolder + ".", "DIR",
                                  standardFolder);
    const QCommandLineOption settingsFile("settings", "Read further settings from <FILE>; see settings.conf.", "FILE");
    const QCommandLineOption store("store", "Play on the shared store at <URL> instead of a private one.", "URL");

    QCommandLineParser parser;
    parser.setApplicationDescription("云阶守望, an idle role-playing game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({data, settingsFile, store});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    }

    const std::string folder = parser.value(data).toStdString();
    Options options{folder, settingsFor(folder)};
    if (parser.isSet(settingsFile)) {
        QFile file(parser.value(settingsFile));
        const std::string path = file.fileName().toStdString();
        if (!file.open(QFile::ReadOnly)) throw std::runtime_error(path + ": " + file.errorString().toStdString());
        options.settings.read(file.readAll().toStdString(), path);
    }
    // Applied last, so the command line wins over a store.address from the settings file.
    if (parser.isSet(store)) options.settings.set("store.address", parser.value(store).toStdString());
    return options;
}

/// Without one, Qt would abort in words of its own.
void requireADisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // With the variable unset either display will do. With "xcb" only DISPLAY counts, and a value
    // such as "offscreen" passes without a check.
    const bool x = platform.isEmpty() || platform.startsWith("xcb");
    const bool wayland = platform.isEmpty() || platform.startsWith("wayland");
    if (!x && !wayland) return;
    if ((x && !qEnvironmentVariableIsEmpty("DISPLAY")) ||
        (wayland && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        return;
    }
    throw std::runtime_error("the game opens a window, so it needs a display: run it on a desktop, or set DISPLAY");
}

int play(int argc, char** argv) {
    prepareQt();
    const Options options = readOptions(argc, argv);
    requireADisplay();
    const QGuiApplication application(argc, argv);
    quitOnSignals();

    const SystemClock clock;
    const SteadyClock steadyClock;
    std::random_device entropy;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. One draw fills
    // the upper half and the other the lower.
    Random random(std::uint64_t{entropy()} << 32 | entropy());
    Speaker speaker;
    Session session(options.dataFolder, options.settings, clock, steadyClock, random, speaker);
    const FrameLoop frames(session);
    session.window.show();
    QGuiApplication::exec();
    // Asked once the event loop has ended but before the session is destroyed. The pointer may be
    // null, which counts as nothing unsaved.
    const bool unsaved = PlayerSaveProgress::single && PlayerSaveProgress::single->failing();
    return session.engine.refusal() || unsaved ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "yunjie: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
