#include "store/support/TwoPlayers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <fstream>

#include "platform/services/DebugLog.h"
#include "playtest/Driver.h"
#include "store/Database.h"
#include "store/Rows.h"
#include "store/support/Caller.h"

namespace yunjie::test {

using testing::HasSubstr;
using testing::Not;

// For what the story itself is to bring about: `CHECKED(EXPECT_EQ(a, b))`.
#define CHECKED(expectation) \
    if (!checked) {          \
    } else                   \
        expectation

DriverHere::DriverHere(std::string storeAddress)
    : address(std::move(storeAddress)), driver(std::make_unique<playtest::Driver>(playtest::Driver::Options())) {
    setLogSink([](std::string_view) {});
}

DriverHere::~DriverHere() { setLogSink({}); }

void DriverHere::moveTo(const std::string& dataFolder) {
    driver->moveTo({.dataFolder = dataFolder, .storeAddress = address});
}

QJsonValue DriverHere::run(const std::string& command) { return driver->run(command); }

TwoPlayers::TwoPlayers(Devices& playedOn, std::string storeDatabase)
    : devices(playedOn), database(std::move(storeDatabase)) {}

QString TwoPlayers::playEverything() {
    for (const char* account : {"ann", "bob"}) {
        arrive(account, 2);
        runAll({"open Help", "call Help.join4", "call Help.strHelp", "open PaiHang", "call PaiHang.change1",
                "call PaiHang.getReward", "call PaihangFight.initData", "open World", "call World.findBoss",
                "call World.initWorld", "frames 201 1", "open CloudSave", "call CloudSave.cloudSave"});
        winAChallenge();
        const QJsonValue worldStrength = run("get player.worldSTR");
        CHECKED(EXPECT_GE(worldStrength.toInteger(), 20'000));
        leave();
    }
    store::Database(database, 0).write([](store::Sql& sql) {
        sql.run(R"(UPDATE "TaZhuJinDu" SET fields = replace(fields, '"JinDu":', '"JinDu":9'))");
    });

    arrive("ann", 3);
    winAChallenge();
    const QJsonValue master = run("get player.taZhuPuTongZhiWei");
    CHECKED(EXPECT_EQ(master, 11));
    const QString race = textOf("rows TaZhuJinDu");
    CHECKED(EXPECT_THAT(race.toStdString(), Not(HasSubstr("bob"))));
    runAll({"open CloudSave", "call CloudSave.cloudSave"});
    const QJsonValue copies = run("rows Player");
    CHECKED(EXPECT_EQ(copies.toArray().size(), 1));
    leave();

    arrive("bob", 3);
    runAll({"open TaZhu", "call TaZhu.shengqing3"});
    const QJsonValue guard = run("get player.taZhuPuTongZhiWei");
    CHECKED(EXPECT_EQ(guard, 8));
    runAll({"call TaZhu.liRen", "open Help", "call Help.leave", "open CloudSave", "call CloudSave.deleteSave"});
    const QJsonValue shelters = run("rows Help");
    CHECKED(EXPECT_EQ(shelters[3]["totalPerson"], 1));
    CHECKED(EXPECT_EQ(shelters[3]["totalMoney"], "2000000"));
    leave();

    arrive("ann", 4);
    runAll({"open TaZhu", "call GuanLi.baMian8", "call GuanLi.liRen", "open CloudSave"});
    const QJsonValue seats = run("rows TaZhu");
    for (const QJsonValue seat : seats.toArray()) CHECKED(EXPECT_EQ(seat["userId"], "1"));
    noteState();
    run("call CloudSave.StartDownload");
    // An installed download ends the game.
    bool ended = false;
    try {
        run("get player");
    } catch (const std::runtime_error&) {
        ended = true;
    }
    CHECKED(EXPECT_TRUE(ended));
    states += store::Sql(database).value("SELECT COUNT(*) FROM files").toString();
    return states.remove(QRegularExpression("[0-9a-f]{24}"));
}

void TwoPlayers::runAll(std::initializer_list<const char*> commands) {
    for (const char* command : commands) run(command);
}

QString TwoPlayers::textOf(const std::string& command) { return jsonText({{command.c_str(), run(command)}}).c_str(); }

void TwoPlayers::arrive(const std::string& account, int day) {
    const std::string& folder = folders[account].path;
    devices.moveTo(folder);
    run(fmt::format("clock 2026-03-{:02}T09:00:00", day));
    run("start " + account);
    run(R"(set player {"name": ")" + account + R"(", "isPassMT0": true, "lingHunShangHai": 5000,
           "playerData": {"reincarnationCnt": 100, "money": 5000000, "diamond": 50000,
           "STR": 90000000, "AGI": 90000000, "CON": 90000000, "INT": 90000000}})");
}

void TwoPlayers::winAChallenge() {
    runAll({"open TaZhu", "open TaZhuFight", "call TaZhuFight.fight", "frames 10 0.5"});
}

void TwoPlayers::noteState() {
    states += textOf("get player");
    for (const store::RowClass* rowClass : store::rowClasses) {
        states += textOf(fmt::format("rows {}", rowClass->name));
    }
}

void TwoPlayers::leave() {
    noteState();
    run("stop");
}

}  // namespace yunjie::test
