#pragma once

#include <string>

#include "playtest/GameProcess.h"
#include "store/support/TestDatabase.h"

namespace yunjie::test {

/// yunjie-store on a free port of loopback. It waits for its callers as long as the tests do: a busy machine may keep a
/// test's own caller from its turn for longer than the store would let a stranger be silent.
class ServiceProcess : public playtest::GameProcess {
public:
    /// `inChild` runs in the new process before the service does, to set its limits.
    explicit ServiceProcess(const std::string& database, const QStringList& options = {},
                            const std::function<void()>& inChild = {})
        : GameProcess("yunjie-store",
                      QStringList{"--peer-limit",
                                  QString::number(std::chrono::duration_cast<std::chrono::seconds>(patience).count())} +
                          options + QStringList{"--listen", ":0", "--database", database.c_str()},
                      "offscreen", {}, inChild) {}

    /// Waits until it listens.
    std::string address() {
        const QByteArray announcement = "listening on ";
        waitForOutput(announcement);
        return output.mid(output.indexOf(announcement) + announcement.size()).split('\n').first().toStdString();
    }
};

}  // namespace yunjie::test
