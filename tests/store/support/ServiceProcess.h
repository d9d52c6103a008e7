#pragma once

#include <string>

#include "playtest/GameProcess.h"

namespace yunjie::test {

/// yunjie-store on a free port of loopback.
class ServiceProcess : public playtest::GameProcess {
public:
    explicit ServiceProcess(const std::string& database, const QStringList& options = {})
        : GameProcess("yunjie-store", options + QStringList{"--listen", ":0", "--database", database.c_str()}) {}

    /// Waits until it listens.
    std::string address() {
        const QByteArray announcement = "listening on ";
        waitForOutput(announcement);
        return output.mid(output.indexOf(announcement) + announcement.size()).split('\n').first().toStdString();
    }
};

}  // namespace yunjie::test
