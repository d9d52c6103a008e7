/*
 * Starts a program from the project's folder as a child process, collects what it prints and
 * measures what it uses. Both reading methods append to the same `output`, so text that one has
 * read is still there for the next.
 */
#include "playtest/GameProcess.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace yunjie::playtest {
namespace {

/// However long it takes: a busy machine is slow, and the test's own time limit ends a process that hangs.
constexpr int patienceMs = -1;

}  // namespace

GameProcess::GameProcess(const QString& program, const QStringList& arguments, const QString& platform,
                         const QProcessEnvironment& environment, const std::function<void()>& inChild) {
    if (inChild) setChildProcessModifier(inChild);
    QProcessEnvironment whole = QProcessEnvironment::systemEnvironment();
    whole.insert("QT_QPA_PLATFORM", platform);
    // Removing also drops a value inherited from this process. The caller's variables go in last
    // and so win over both.
    if (platform.isEmpty()) whole.remove("QT_QPA_PLATFORM");
    whole.insert(environment);
    setProcessEnvironment(whole);
    setProcessChannelMode(MergedChannels);
    start(PROGRAM_FOLDER "/" + program, arguments);
}

GameProcess::~GameProcess() {
    kill();
    waitForFinished();
}

void GameProcess::waitForOutput(const QByteArray& text) {
    // The search covers everything read so far, so a text split between two reads is found, and
    // one printed before the call returns at once.
    while (!(output += readAll()).contains(text)) {
        // There is no timeout, so false means that no more output can come.
        if (!waitForReadyRead(patienceMs)) {
            throw std::runtime_error("expected \"" + text.toStdString() + "\" but got: " + output.toStdString());
        }
    }
}

int GameProcess::finish() {
    waitForFinished(patienceMs);
    output += readAll();
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

double GameProcess::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(static_cast<pid_t>(processId()), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the process has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double GameProcess::residentMegabytes() const {
    long total = 0, resident = 0;
    // The file counts in pages: 25,000 resident pages of 4096 bytes give 102.4, a megabyte being
    // 10^6 bytes here.
    std::ifstream("/proc/" + std::to_string(processId()) + "/statm") >> total >> resident;
    return static_cast<double>(resident * getpagesize()) / 1e6;
}

}  // namespace yunjie::playtest
