// Players who act on one shared row at the same moment, with the real game on a device each: both read the row before
// either writes it, and both changes count.
#include <fmt/format.h>

#include <QJsonDocument>
#include <QProcess>
#include <condition_variable>
#include <mutex>

#include "store/StoreTest.h"
#include "store/support/ForwardingProxy.h"
#include "support/TempFolder.h"

namespace yunjie::test {
namespace {

/// Passes every request on to the store, but holds the next writes of one class until as many have come as are
/// awaited, so that every reader has read by then. Those that come later pass at once.
class WriteGate {
public:
    explicit WriteGate(const std::string& store)
        : proxy(store, [this](const httplib::Request& request, httplib::Response& response,
                              const ForwardingProxy::Forward& forward) {
              waitForTheOthers(request);
              ForwardingProxy::pass(forward(), response);
          }) {}

    ~WriteGate() { release(); }

    const std::string& address() const { return proxy.address; }

    void holdWritesOf(const std::string& className, int count) {
        const std::lock_guard lock(mutex);
        held = "/v1/classes/" + className;
        awaited = count;
    }

    /// Lets the held writes go, however many have come.
    void release() {
        const std::lock_guard lock(mutex);
        awaited = 0;
        arrived.notify_all();
    }

    bool holding() {
        const std::lock_guard lock(mutex);
        return awaited > 0;
    }

private:
    void waitForTheOthers(const httplib::Request& request) {
        const bool writes = request.method != "GET" && !request.path.ends_with("/find");
        std::unique_lock lock(mutex);
        if (!writes || awaited == 0 || !request.path.starts_with(held)) return;
        if (--awaited == 0) return arrived.notify_all();
        arrived.wait(lock, [&] { return awaited == 0; });
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::string held;
    int awaited = 0;
    /// Last, so that it stops before what its requests use goes.
    ForwardingProxy proxy;
};

/// The test driver on a device of its own, in a process of its own.
class Device {
public:
    Device(const std::string& store, const std::string& account) : name(account) {
        process.setStandardErrorFile(QString::fromStdString(folder.path + "/driver.log"));
        process.start(PROGRAM_FOLDER "/playtest", {"--data", folder.path.c_str(), "--store", store.c_str()});
        if (!process.waitForStarted(-1)) throw std::runtime_error("the driver did not start");
    }

    ~Device() {
        process.kill();
        process.waitForFinished();
    }

    /// On a new day.
    void arrive(int day) {
        run(fmt::format("clock 2026-03-{:02}T09:00:00", day));
        run("start " + name);
        run(R"(set player {"name": ")" + name + R"(", "isPassMT0": true, "lingHunShangHai": 5000,
               "playerData": {"reincarnationCnt": 100, "money": 6000000, "diamond": 60000,
               "STR": 90000000, "AGI": 90000000, "CON": 90000000, "INT": 90000000}})");
    }

    QJsonValue run(const std::string& command) {
        send(command);
        while (!answered()) waitForOutput();
        return answer();
    }

    /// One command a line.
    void send(std::string command) {
        std::ranges::replace(command, '\n', ' ');
        process.write((command + "\n").c_str());
        // Else it would not leave before this process's output is next waited for.
        process.waitForBytesWritten(-1);
    }

    bool answered() const { return process.canReadLine(); }

    void waitForOutput() {
        if (!process.waitForReadyRead(20) && process.state() != QProcess::Running) {
            throw std::runtime_error(name + "'s driver ended");
        }
    }

    QJsonValue answer() {
        const QJsonObject answer = QJsonDocument::fromJson(process.readLine()).object();
        if (!answer["ok"].toBool()) throw std::runtime_error(name + ": " + answer["error"].toString().toStdString());
        return answer["value"];
    }

    std::int64_t number(const std::string& path) { return run("get " + path).toInteger(); }

private:
    const std::string name;
    TempFolder folder;
    QProcess process;
};

/// Has both devices run the command at once. Should one be done while the gate still waits, because it wrote
/// nothing, the other's write goes on.
void both(Device& one, Device& other, WriteGate& gate, const std::string& command) {
    one.send(command);
    other.send(command);
    while (!one.answered() || !other.answered()) {
        if ((one.answered() || other.answered()) && gate.holding()) gate.release();
        (one.answered() ? other : one).waitForOutput();
    }
    one.answer();
    other.answer();
}

}  // namespace

ON_BOTH_DATABASES(AtOnce);

TEST_P(AtOnce, TwoPlayersWhoJoinStrengthenAndFightTheBossBothCount) {
    WriteGate gate(address());
    Device ann(gate.address(), "ann"), bob(gate.address(), "bob");
    for (Device* device : {&ann, &bob}) {
        device->arrive(2);
        device->run("open Help");
    }
    Caller reader(address(), "reader");
    const auto shelter = [&] { return reader.find("Help", R"({"orderBy":"helpId"})").at(3); };

    gate.holdWritesOf("Help", 2);
    both(ann, bob, gate, "call Help.join4");
    EXPECT_EQ(shelter()["allPerson"].toArray().size(), 2);
    EXPECT_EQ(shelter()["totalPerson"].toInteger(), 2);
    for (Device* device : {&ann, &bob}) EXPECT_EQ(device->number("player.helpIdForMe"), 4);

    gate.holdWritesOf("Help", 2);
    both(ann, bob, gate, "call Help.str1Help");
    EXPECT_EQ(shelter()["totalMoney"].toString(), "2000000");
    EXPECT_EQ(shelter()["totalDiamond"].toString(), "20000");
    for (Device* device : {&ann, &bob}) {
        EXPECT_EQ(device->number("player.playerData.money"), 1'000'000) << "each pays once";
        EXPECT_EQ(device->number("player.playerData.diamond"), 10'000);
        EXPECT_EQ(device->number("player.helpContribute"), 5);
    }

    const qint64 found = reader.find("WorldBOSSAtt").at(0)["HP"].toString().toLongLong();
    for (Device* device : {&ann, &bob}) {
        for (const char* command : {"open World", "call World.findBoss", "call World.initWorld"}) device->run(command);
    }
    gate.holdWritesOf("WorldBOSSAtt", 2);
    both(ann, bob, gate, "frames 201 1");
    // Each fight takes what it dealt, less the 9 a turn that the boss heals, all 200 turns long.
    const qint64 taken = ann.number("player.endHt") + bob.number("player.endHt") - 2 * 1800;
    EXPECT_GT(taken, 0);
    EXPECT_EQ(reader.find("WorldBOSSAtt").at(0)["HP"].toString(), QString::number(found - taken));
}

TEST_P(AtOnce, ChallengesWonOnTwoDevicesOfOnePlayerBothAddTheirPoints) {
    WriteGate gate(address());
    Device first(gate.address(), "ann"), second(gate.address(), "ann");
    Caller reader(address(), "reader");
    // The first time each makes the player's row, and the second time each raises it.
    for (const int day : {2, 3}) {
        for (Device* device : {&first, &second}) {
            device->arrive(day);
            for (const char* command : {"open TaZhu", "open TaZhuFight", "call TaZhuFight.fight"}) {
                device->run(command);
            }
        }
        gate.holdWritesOf("TaZhuJinDu", 2);
        both(first, second, gate, "frames 10 0.5");
        const QJsonArray progress = reader.find("TaZhuJinDu");
        ASSERT_EQ(progress.size(), 1);
        // Each challenge adds 5 to 7 points.
        const int challenges = 2 * (day - 1);
        EXPECT_THAT(progress[0]["JinDu"].toInt(),
                    testing::AllOf(testing::Ge(5 * challenges), testing::Le(7 * challenges)));
        for (Device* device : {&first, &second}) device->run("stop");
    }
}

}  // namespace yunjie::test
