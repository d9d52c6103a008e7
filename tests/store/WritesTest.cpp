// Writes that the game names with a key: each is carried out once, and an action that has been settled takes no more.
#include "store/StoreTest.h"
#include "store/Writes.h"

namespace yunjie::test {
namespace {

QJsonObject settle(Caller& caller, const QString& action) {
    const Caller::Answer answer = caller.send("POST", "/v1/settle", jsonText({{"action", action}}));
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer["applied"].toObject();
}

int fileCount(const std::string& database) { return store::Sql(database).value("SELECT COUNT(*) FROM files").toInt(); }

}  // namespace

ON_BOTH_DATABASES(Writes);

TEST_P(Writes, AreCarriedOutOnceEachAndNoneOfASettledActionComesLate) {
    Caller me(address(), "me"), other(address(), "other");
    const auto keyed = [&](const std::string& key, const std::string& method, const std::string& path,
                           const QJsonObject& body = {}) {
        me.repeatKey = key;
        const Caller::Answer answer = me.send(method, path, body.isEmpty() ? "" : jsonText(body));
        me.repeatKey.clear();
        return answer;
    };
    const auto money = [&]() -> QJsonValue {
        return me.find("Help", R"({"where":{"field":"helpId","equalTo":1}})")[0].toObject()["totalMoney"];
    };

    EXPECT_EQ(keyed("act.1", "PATCH", "/v1/classes/Help/1", {{"totalMoney", "1"}}).status, 200);
    me.send("PATCH", "/v1/classes/Help/1", jsonText({{"totalMoney", "5"}}));
    EXPECT_EQ(keyed("act.1", "PATCH", "/v1/classes/Help/1", {{"totalMoney", "1"}}).status, 200);
    EXPECT_EQ(money(), "5") << "a repeat is answered, and not carried out again";

    const Caller::Answer created = keyed("act.2", "POST", "/v1/classes/TaZhuJinDu", progressRow(me.id));
    const std::string row = "/v1/classes/TaZhuJinDu/" + created["id"].toString().toStdString();
    EXPECT_EQ(keyed("act.3", "DELETE", row).status, 200);
    EXPECT_EQ(keyed("act.2", "POST", "/v1/classes/TaZhuJinDu", progressRow(me.id)).body, created.body);
    EXPECT_TRUE(me.find("TaZhuJinDu").isEmpty()) << "the repeat of a create that was undone makes no row";
    EXPECT_EQ(keyed("act.3", "DELETE", row).status, 200) << "a repeat of a removal is answered as the removal was";
    EXPECT_EQ(keyed("act.4", "DELETE", row).status, 404);

    EXPECT_TRUE(settle(other, "act").isEmpty()) << "each account's keys are its own";
    const QJsonObject applied = settle(me, "act");
    EXPECT_EQ(applied.keys(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(applied["2"].toObject()["answer"].toObject()["id"], created["id"]);
    EXPECT_EQ(applied["4"].toObject()["status"], 404);
    EXPECT_EQ(settle(me, "act"), applied) << "settling twice tells the same";

    EXPECT_EQ(keyed("act.5", "PATCH", "/v1/classes/Help/1", {{"totalMoney", "9"}}).status, 409);
    EXPECT_EQ(money(), "5");
    EXPECT_EQ(keyed("act.1", "PATCH", "/v1/classes/Help/1", {{"totalMoney", "1"}}).status, 200);
    EXPECT_TRUE(settle(me, "never").isEmpty());
    EXPECT_EQ(keyed("never.1", "PATCH", "/v1/classes/Help/1", {{"totalMoney", "9"}}).status, 409)
        << "an action that was settled before it arrived never arrives";

    for (const char* malformed : {"a b", "act.0", "act.x", ".1", "é.1"}) {
        EXPECT_EQ(keyed(malformed, "PATCH", "/v1/classes/Help/1", {{"totalMoney", "9"}}).status, 400) << malformed;
    }
    EXPECT_EQ(me.send("POST", "/v1/settle", R"({"action":"a.2"})").status, 400);
    EXPECT_EQ(money(), "5");
}

TEST_P(Writes, KeepTheAnswersOfEachAccountsLatestOnly) {
    Caller me(address(), "me");
    constexpr int writes = store::Writes::keptPerAccount + 20;
    for (int step = 1; step <= writes; ++step) {
        me.repeatKey = "many." + std::to_string(step);
        ASSERT_EQ(me.send("PATCH", "/v1/classes/Help/1", jsonText({{"totalMoney", QString::number(step)}})).status,
                  200);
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
    Caller(address(), "me");
    service.reset();
    store::Sql(database->location).once("DROP TABLE writes");
    Caller me(address(), "me");
    me.repeatKey = "old.1";
    EXPECT_EQ(me.send("PATCH", "/v1/classes/Help/1", jsonText({{"totalMoney", "1"}})).status, 200);
    me.repeatKey.clear();
    EXPECT_EQ(settle(me, "old").keys(), QStringList{"1"});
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
