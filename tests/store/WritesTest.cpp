// Writes that the game names with a key: each is carried out once, and an action that has been settled takes no more.
#include <fmt/format.h>

#include <tuple>

#include "store/StoreTest.h"
#include "store/Writes.h"

namespace yunjie::test {
namespace {

Caller::Answer keyed(Caller& caller, const std::string& key, const std::string& method, const std::string& path,
                     const std::string& body = {}) {
    caller.repeatKey = key;
    Caller::Answer answer = caller.send(method, path, body);
    caller.repeatKey.clear();
    return answer;
}

Caller::Answer settling(Caller& caller, const QString& action) {
    const Caller::Answer answer = caller.send("POST", "/v1/settle", jsonText({{"action", action}}));
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer;
}

QJsonObject settle(Caller& caller, const QString& action) { return settling(caller, action)["applied"].toObject(); }

std::string money(const char* amount) { return jsonText({{"totalMoney", amount}}); }

QString moneyOf(Caller& caller, int shelter = 1) {
    return caller.find("Help", fmt::format(R"({{"where":{{"field":"helpId","equalTo":{}}}}})", shelter))[0]
        .toObject()["totalMoney"]
        .toString();
}

int fileCount(const std::string& database) { return store::Sql(database).value("SELECT COUNT(*) FROM files").toInt(); }

}  // namespace

ON_BOTH_DATABASES(Writes);

TEST_P(Writes, AreCarriedOutOnceEachAndNoneOfASettledActionComesLate) {
    Caller me(address(), "me"), other(address(), "other");
    const std::string help = "/v1/classes/Help/1";

    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    me.send("PATCH", help, money("5"));
    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    EXPECT_EQ(moneyOf(me), "5") << "a repeat is answered, and not carried out again";

    const std::string progress = jsonText(progressRow(me.id));
    const Caller::Answer created = keyed(me, "act.2", "POST", "/v1/classes/TaZhuJinDu", progress);
    const std::string row = "/v1/classes/TaZhuJinDu/" + created["id"].toString().toStdString();
    EXPECT_EQ(keyed(me, "act.3", "DELETE", row).status, 200);
    EXPECT_EQ(keyed(me, "act.2", "POST", "/v1/classes/TaZhuJinDu", progress).body, created.body);
    EXPECT_TRUE(me.find("TaZhuJinDu").isEmpty()) << "the repeat of a create that was undone makes no row";
    EXPECT_EQ(keyed(me, "act.3", "DELETE", row).status, 200) << "a repeat of a removal is answered as the removal was";
    EXPECT_EQ(keyed(me, "act.4", "DELETE", row).status, 404);

    EXPECT_TRUE(settle(other, "act").isEmpty()) << "each account's keys are its own";
    const Caller::Answer settled = settling(me, "act");
    const QJsonObject applied = settled["applied"].toObject();
    EXPECT_EQ(applied.keys(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(applied["2"].toObject()["answer"].toObject()["id"], created["id"]);
    EXPECT_EQ(applied["4"].toObject()["status"], 404);
    EXPECT_TRUE(settled["unknown"].isUndefined()) << settled.body;
    EXPECT_EQ(settle(me, "act"), applied) << "settling twice tells the same";

    EXPECT_EQ(keyed(me, "act.5", "PATCH", help, money("9")).status, 409);
    EXPECT_EQ(moneyOf(me), "5");
    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    EXPECT_TRUE(settle(me, "never").isEmpty());
    EXPECT_EQ(keyed(me, "never.1", "PATCH", help, money("9")).status, 409)
        << "an action that was settled before it arrived never arrives";

    for (const char* malformed : {"a b", "act.0", "act.x", ".1", "é.1"}) {
        EXPECT_EQ(keyed(me, malformed, "PATCH", help, money("9")).status, 400) << malformed;
    }
    EXPECT_EQ(me.send("POST", "/v1/settle", R"({"action":"a.2"})").status, 400);
    EXPECT_EQ(moneyOf(me), "5");
}

TEST_P(Writes, AreTiedToTheRequestThatTheirKeyCameWith) {
    Caller me(address(), "me");
    const std::string help = "/v1/classes/Help/1";
    ASSERT_EQ(keyed(me, "update.1", "PATCH", help, money("1")).status, 200);
    EXPECT_EQ(keyed(me, "update.1", "POST", "/v1/files/saveData.moriva11", "save").status, 422);
    EXPECT_EQ(fileCount(database->location), 0);
    for (const auto& [method, path, body] : {std::tuple{"PATCH", help, money("2")},
                                             {"PATCH", std::string("/v1/classes/Help/2"), money("1")},
                                             {"DELETE", std::string("/v1/classes/Help/1"), std::string()}}) {
        const Caller::Answer refused = keyed(me, "update.1", method, path, body);
        EXPECT_EQ(refused.status, 422) << method << " " << path << " " << body;
        EXPECT_THAT(refused.body, HasSubstr("another request"));
    }
    EXPECT_EQ(moneyOf(me), "1");
    EXPECT_EQ(keyed(me, "update.1", "PATCH", help, money("1")).status, 200) << "the same request is answered again";
    EXPECT_EQ(settle(me, "update").keys(), QStringList{"1"});
}

TEST_P(Writes, KeepTheAnswersOfEachAccountsLatestOnly) {
    Caller me(address(), "me");
    constexpr int writes = store::Writes::keptPerAccount + 20;
    for (int step = 1; step <= writes; ++step) {
        me.repeatKey = "many." + std::to_string(step);
        ASSERT_EQ(me.send("PATCH", "/v1/classes/Help/1", jsonText({{"top1", QString::number(step)}})).status, 200);
    }
    const QString owner = me.id;
    EXPECT_EQ(store::Sql(database->location).value("SELECT COUNT(*) FROM writes WHERE owner = ?", {owner}).toInt(),
              store::Writes::keptPerAccount);
    me.repeatKey.clear();
    const QJsonObject applied = settle(me, "many");
    EXPECT_TRUE(applied.contains(QString::number(writes)));
    EXPECT_FALSE(applied.contains("1"));
}

TEST_P(Writes, AreKeptInADatabaseOfAnEarlierVersionToo) {
    const QString owner = Caller(address(), "me").id;
    service.reset();
    {
        // The table as the first version made it, with an answer of a settled action and of an unsettled one.
        store::Sql sql(database->location);
        sql.once("DROP TABLE writes");
        sql.once(
            fmt::format("CREATE TABLE writes (id {0}, owner {1} NOT NULL, action {1} NOT NULL, "
                        "step BIGINT NOT NULL, status BIGINT NOT NULL, answer {1} NOT NULL, "
                        "UNIQUE (owner, action, step))",
                        sql.dialect.serialKey, sql.dialect.text));
        sql.once("CREATE INDEX writes_owner ON writes (owner, id)");
        for (const auto& [action, step] : {std::pair{"old", 1}, {"done", 1}, {"done", 0}}) {
            sql.run("INSERT INTO writes (owner, action, step, status, answer) VALUES (?, ?, ?, 200, ?)",
                    {owner, action, step, step == 0 ? "{}" : R"({"id":"7"})"});
        }
    }
    Caller me(address(), "me");
    const std::string help = "/v1/classes/Help/1";
    EXPECT_EQ(keyed(me, "old.1", "PATCH", help, money("9")).body, R"({"id":"7"})")
        << "an answer kept without its request's digest matches any request";
    EXPECT_EQ(moneyOf(me), "0");
    EXPECT_EQ(keyed(me, "done.2", "PATCH", help, money("9")).status, 409);
    EXPECT_EQ(settle(me, "done")["1"].toObject()["answer"].toObject()["id"], "7");
    EXPECT_EQ(settle(me, "old").keys(), QStringList{"1"});

    EXPECT_EQ(keyed(me, "new.1", "PATCH", help, money("1")).status, 200);
    EXPECT_EQ(keyed(me, "new.1", "PATCH", help, money("2")).status, 422);
    EXPECT_EQ(settle(me, "new").keys(), QStringList{"1"});
}

TEST_P(Writes, ARemovedCopyTakesItsBytesAlong) {
    Caller me(address(), "me");
    const auto upload = [&] { return me.send("POST", "/v1/files/saveData.moriva11", "save")["objectId"].toString(); };
    const QString kept = upload(), removed = upload();
    me.create("Player", wholeCopy(me.id, kept));
    const std::string copy = me.create("Player", wholeCopy(me.id, removed));
    me.create("Player", brokenCopy(me.id, kept));
    EXPECT_EQ(me.send("DELETE", copy).status, 200);
    EXPECT_EQ(me.send("GET", "/v1/files/" + removed.toStdString()).status, 404);
    EXPECT_EQ(me.send("GET", "/v1/files/" + kept.toStdString()).status, 200);
    EXPECT_EQ(fileCount(database->location), 1);
}

}  // namespace yunjie::test
