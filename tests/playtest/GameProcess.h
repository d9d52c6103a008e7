#pragma once

#include <QProcess>
#include <functional>
#include <string>

namespace yunjie::playtest {

// What the game logs once it has drawn its start scene, and its game scene.
constexpr auto loginScreenLine = "Scene 0 is on screen";
constexpr auto firstFrameLine = "Scene 1 is on screen";

/// One of the project's programs, running as a process of its own. It is killed with this object.
class GameProcess : public QProcess {
public:
    /// `platform` is Qt's: "offscreen", "xcb" for a real window on $DISPLAY, or "" for Qt's choice. `environment` adds
    /// to this process's. `inChild` runs in the new process before the program does, to set its limits.
    GameProcess(const QString& program, const QStringList& arguments, const QString& platform = "offscreen",
                const QProcessEnvironment& environment = {}, const std::function<void()>& inChild = {});
    ~GameProcess() override;

    /// Reads the output, standard error included, until it holds this text. Throws if it never does.
    void waitForOutput(const QByteArray& text);

    /// Waits for the end, and gives the exit code; -1 after a crash.
    int finish();

    double cpuSeconds() const;
    double residentMegabytes() const;

    /// What has been read so far.
    QByteArray output;
};

}  // namespace yunjie::playtest
