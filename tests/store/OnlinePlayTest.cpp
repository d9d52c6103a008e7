// Two players go through every online feature with the real game, while a third account misbehaves.

#include <fmt/format.h>

#include <atomic>
#include <fstream>

#include "store/Operator.h"
#include "store/Parts.h"
#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/ServiceProcess.h"
#include "store/support/TwoPlayers.h"

namespace yunjie::test {
namespace {

struct Attack {
    std::string method, path, body;
};

/// Every verb on every class, and a change of each part that the players' rows give the others.
std::vector<Attack> attacksBy(const QString& id) {
    const std::string zeros = R"({"allPerson":[)" + QByteArray("0,").repeated(600'000).toStdString() + "0]}";
    const std::string filled =
        jsonText({{"allPerson", playerIds(store::mostRepairedPlayerIds, store::longestPlayerId)}});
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
        attacks.push_back({"DELETE", all + "/1"});
        attacks.push_back({"POST", all, "{}"});
        attacks.push_back({"POST", all + "/find", R"({"limit":1000})"});
        attacks.push_back({"POST", "/v1/classes/EndlessLvNew", jsonText(statsRow(id, 1'000'000))});
        attacks.push_back({"POST", "/v1/files/a", std::string(store::StoredFiles::maxBytes, 'x')});
        attacks.push_back({"PATCH", "/v1/classes/Help/1", zeros});
        attacks.push_back({"PATCH", "/v1/classes/Help/2", filled});
    }
    // The players share shelter 4. What is written here either changes nothing or is refused.
    for (const QJsonObject& body : {QJsonObject{{"allPerson", QJsonArray()}},
                                    {{"allPerson", QJsonArray()}, {"totalPerson", 0}},
                                    {{"totalMoney", "0"}, {"totalDiamond", "0"}},
                                    {{"helpLv", 4}},
                                    {{"top1", id}}}) {
        attacks.push_back({"PATCH", "/v1/classes/Help/4", jsonText(body)});
    }
    for (int seat = 1; seat <= store::seatCount; ++seat) {
        const std::string row = fmt::format("/v1/classes/TaZhu/{}", seat);
        attacks.push_back({"PATCH", row, jsonText({{"userId", id}, {"STR", 0}})});
        attacks.push_back({"PATCH", row, jsonText({{"userId", "victim"}})});
        attacks.push_back({"PATCH", row, jsonText(store::vacantSeat(seat))});
    }
    for (const QJsonObject& body :
         {QJsonObject{{"HP", QString::number(store::usualBossHp)}}, {{"maxHP", 1}}, {{"killPlayer", id}}}) {
        attacks.push_back({"PATCH", "/v1/classes/WorldBOSSAtt/1", jsonText(body)});
    }
    for (int row = 1; row <= 20; ++row) attacks.push_back({"DELETE", fmt::format("/v1/classes/TaZhuJinDu/{}", row)});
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
