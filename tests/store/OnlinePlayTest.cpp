// Two players go through every online feature with the real game, while a third account misbehaves.

#include <fmt/format.h>

#include <atomic>
#include <fstream>

#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/ServiceProcess.h"
#include "store/support/TwoPlayers.h"

namespace yunjie::test {
namespace {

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
        DriverHere driver(at);
        TwoPlayers(driver, database->location).playEverything();
    }
    RecordProperty("megabytes", static_cast<int>(peakMegabytes(process)));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_THAT(peakMegabytes(process), testing::AllOf(testing::Gt(0), testing::Lt(200)));
#endif
}

}  // namespace yunjie::test
