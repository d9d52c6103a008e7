// Two players who go through every online feature of the real game, in turn, over four days.
#pragma once

#include <QJsonValue>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "support/TempFolder.h"

namespace yunjie::playtest {
class Driver;
}

namespace yunjie::test {

/// Where the players' commands go: the test driver, one device at a time.
class Devices {
public:
    virtual ~Devices() = default;

    /// The data folder of the device on which the next `start` plays.
    virtual void moveTo(const std::string& dataFolder) = 0;

    /// Gives the command's value, or throws if it fails.
    virtual QJsonValue run(const std::string& command) = 0;
};

/// The test driver in this process.
class DriverHere : public Devices {
public:
    explicit DriverHere(std::string storeAddress);
    ~DriverHere() override;

    void moveTo(const std::string& dataFolder) override;
    QJsonValue run(const std::string& command) override;

private:
    const std::string address;
    std::unique_ptr<playtest::Driver> driver;
};

class TwoPlayers {
public:
    /// `database` is the store's, which the story changes by hand once.
    TwoPlayers(Devices& devices, std::string database);

    /// Gives the records and the rows as they were at each player's leaving, without the ids, which are random.
    QString playEverything();

    /// Each player's device, by account.
    std::map<std::string, TempFolder> folders;

    /// Whether the story checks that it goes as told. A story in which an action fails goes otherwise.
    bool checked = true;

private:
    QJsonValue run(const std::string& command) { return devices.run(command); }
    void runAll(std::initializer_list<const char*> commands);
    QString textOf(const std::string& command);
    void arrive(const std::string& account, int day);
    void winAChallenge();
    void noteState();
    void leave();

    Devices& devices;
    const std::string database;
    QString states;
};

}  // namespace yunjie::test
