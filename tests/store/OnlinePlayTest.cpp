// Two players go through every online feature with the real game, while the network or a third account misbehaves.
#include <httplib.h>

#include <QRegularExpression>
#include <atomic>
#include <fstream>

#include "playtest/Driver.h"
#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/ServiceProcess.h"

namespace yunjie::test {
namespace {

class TwoPlayers {
public:
    TwoPlayers(
        std::string storeAddress, std::string storeDatabase,
        std::function<void(bool onlyLooks)> beforeEachCommand = [](bool) {})
        : address(std::move(storeAddress)), database(std::move(storeDatabase)), before(std::move(beforeEachCommand)) {
        setLogSink([](std::string_view) {});
    }
    ~TwoPlayers() { setLogSink({}); }

    /// Gives the records and the rows as they were at each player's leaving, without the ids, which are random.
    QString playEverything() {
        for (const char* account : {"ann", "bob"}) {
            arrive(account, 2);
            runAll({"open Help", "call Help.join4", "call Help.strHelp", "open PaiHang", "call PaiHang.change1",
                    "call PaiHang.getReward", "call PaihangFight.initData", "open World", "call World.findBoss",
                    "call World.initWorld", "frames 201 1", "open CloudSave", "call CloudSave.cloudSave"});
            winAChallenge();
            EXPECT_GE(run("get player.worldSTR").toInteger(), 20'000);
            leave();
        }
        store::Database(database, 0).write([](store::Sql& sql) {
            sql.run(R"(UPDATE "TaZhuJinDu" SET fields = replace(fields, '"JinDu":', '"JinDu":9'))");
        });

        arrive("ann", 3);
        winAChallenge();
        EXPECT_EQ(run("get player.taZhuPuTongZhiWei"), 11);
        EXPECT_THAT(textOf("rows TaZhuJinDu").toStdString(), Not(HasSubstr("bob")));
        runAll({"open CloudSave", "call CloudSave.cloudSave"});
        EXPECT_EQ(run("rows Player").toArray().size(), 1);
        leave();

        arrive("bob", 3);
        runAll({"open TaZhu", "call TaZhu.shengqing3"});
        EXPECT_EQ(run("get player.taZhuPuTongZhiWei"), 8);
        runAll({"call TaZhu.liRen", "open Help", "call Help.leave", "open CloudSave", "call CloudSave.deleteSave"});
        EXPECT_EQ(run("get CloudSave.msg")["text"], "删除云存档成功");
        EXPECT_EQ(run("rows Help")[3]["totalPerson"], 1);
        EXPECT_EQ(run("rows Help")[3]["totalMoney"], "2000000");
        leave();

        arrive("ann", 4);
        runAll({"open TaZhu", "call GuanLi.baMian8", "call GuanLi.liRen", "open CloudSave"});
        for (const QJsonValue seat : run("rows TaZhu").toArray()) EXPECT_EQ(seat["userId"], "1");
        noteState();
        run("call CloudSave.StartDownload");
        EXPECT_THROW(driver.game(), std::runtime_error) << "an installed download ends the game";
        states += store::Sql(database).value("SELECT COUNT(*) FROM files").toString();
        return states.remove(QRegularExpression("[0-9a-f]{24}"));
    }

private:
    QJsonValue run(const std::string& command) {
        const bool onlyLooks = command.starts_with("rows");
        before(onlyLooks);
        return driver.run(command);
    }

    void runAll(std::initializer_list<const char*> commands) {
        for (const char* command : commands) run(command);
    }

    QString textOf(const std::string& command) { return jsonText({{command.c_str(), run(command)}}).c_str(); }

    void arrive(const std::string& account, int day) {
        driver.moveTo({.dataFolder = devices[account].path, .storeAddress = address});
        run(fmt::format("clock 2026-03-{:02}T09:00:00", day));
        run("start " + account);
        run(R"(set player {"name": ")" + account + R"(", "isPassMT0": true, "lingHunShangHai": 5000,
               "playerData": {"reincarnationCnt": 100, "money": 5000000, "diamond": 50000,
               "STR": 90000000, "AGI": 90000000, "CON": 90000000, "INT": 90000000}})");
    }

    void winAChallenge() { runAll({"open TaZhu", "open TaZhuFight", "call TaZhuFight.fight", "frames 10 0.5"}); }

    void noteState() {
        states += textOf("get player");
        for (const store::RowClass* rowClass : store::rowClasses)
            states += textOf(fmt::format("rows {}", rowClass->name));
    }

    void leave() {
        noteState();
        run("stop");
    }

    const std::string address, database;
    const std::function<void(bool onlyLooks)> before;
    std::map<std::string, TempFolder> devices;
    playtest::Driver driver{{}};
    QString states;
};

/// Passes every request on to the store, and breaks off the answer to one of them.
class DroppingProxy {
public:
    explicit DroppingProxy(const std::string& store) {
        const httplib::Server::Handler pass = [=, this](httplib::Request request, httplib::Response& response) {
            const httplib::Response answer = httplib::Client(store).send(request).value();
            response.status = answer.status;
            if (answersBeforeTheDrop-- != 0) return response.set_content(answer.body, "a/b");
            ++dropped;
            response.set_content_provider(1, "a/b", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        };
        server.Post(".*", pass).Get(".*", pass).Patch(".*", pass).Delete(".*", pass).set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~DroppingProxy() { server.stop(); }

    std::string address;
    std::atomic<int> answersBeforeTheDrop = -1, dropped = 0;

private:
    httplib::Server server;
    std::jthread thread;
};

struct Attack {
    std::string method, path, body;
};

/// Every verb on every class. Left out is only what any player's game may do too, such as clearing the race.
std::vector<Attack> attacksBy(const QString& id) {
    const std::string zeros = R"({"allPerson":[)" + QByteArray("0,").repeated(600'000).toStdString() + "0]}";
    const std::string filled =
        jsonText({{"allPerson", playerIds(store::mostUncheckedPlayerIds, store::longestPlayerId)}});
    std::vector<Attack> attacks;
    for (const store::RowClass* rowClass : store::rowClasses) {
        const std::string all = fmt::format("/v1/classes/{}", rowClass->name);
        for (const QJsonObject& body : {QJsonObject{{"userName", QString(3900, 'x')}},
                                        progressRow(id, -1),
                                        progressRow("victim", -1),
                                        {{"helpId", 9}},
                                        {{"ZhiWei", 9}},
                                        {{"HP", "x"}}}) {
            attacks.push_back({"POST", all, jsonText(body)});
            attacks.push_back({"PATCH", all + "/1", jsonText(body)});
        }
        if (rowClass != &store::progressClass) attacks.push_back({"DELETE", all + "/1"});
        attacks.push_back({"POST", all, "{}"});
        attacks.push_back({"POST", all + "/find", R"({"limit":1000})"});
        attacks.push_back({"POST", "/v1/classes/EndlessLvNew", jsonText(statsRow(id, 1'000'000))});
        attacks.push_back({"POST", "/v1/files/a", std::string(store::StoredFiles::maxBytes, 'x')});
        attacks.push_back({"PATCH", "/v1/classes/Help/1", zeros});
        attacks.push_back({"PATCH", "/v1/classes/Help/2", filled});
    }
    return attacks;
}

double peakMegabytes(const QProcess& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process.processId()));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

}  // namespace

TEST(LostAnswers, AtEachStepOfEachTaskChangeNeitherRowsNorRecords) {
    QString undisturbed;
    // The first round drops nothing. Each later one drops the next step of every command, until none has that many.
    for (int step = -1;; ++step) {
        const TestDatabase database(Backend::SQLite);
        const store::Service service({.database = database.location});
        DroppingProxy proxy(service.address());
        const auto countAnew = [&](bool onlyLooks) { proxy.answersBeforeTheDrop = onlyLooks ? -1 : step; };
        const QString outcome = TwoPlayers(proxy.address, database.location, countAnew).playEverything();
        if (step < 0) undisturbed = outcome;
        ASSERT_EQ(outcome, undisturbed) << "step " << step;
        if (step < 0 || proxy.dropped > 0) continue;
        EXPECT_GT(step, 4);
        break;
    }
}

ON_BOTH_DATABASES(HostileAccount);

TEST_P(HostileAccount, StopsNobodyAndCannotBloatTheService) {
    ServiceProcess process(database->location);
    const std::string at = process.address();
    const Caller hostile(at, "hostile");
    const std::vector<Attack> attacks = attacksBy(hostile.id);
    std::atomic<std::size_t> sent = 0;
    {
        std::vector<std::jthread> connections;
        for (int count = 0; count < 48; ++count) {
            connections.emplace_back([&](const std::stop_token& stop) {
                Caller caller(at);
                caller.token = hostile.token;
                while (!stop.stop_requested() || sent < attacks.size()) {
                    const auto& [method, path, body] = attacks[sent++ % attacks.size()];
                    const Caller::Answer answer = caller.send(method, path, body);
                    const bool refusedForLoad =
                        answer.status == 503 && answer["error"] == "the store is busy; try again";
                    EXPECT_TRUE(answer.status < 500 || refusedForLoad) << method << " " << path << " " << answer.status;
                    // Or the test's own threads would leave the game no processor.
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
        }
        TwoPlayers(at, database->location).playEverything();
    }
    RecordProperty("megabytes", static_cast<int>(peakMegabytes(process)));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_THAT(peakMegabytes(process), testing::AllOf(testing::Gt(0), testing::Lt(200)));
#endif
}

}  // namespace yunjie::test
