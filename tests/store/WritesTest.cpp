// Writes that the game names with a key: each is carried out once, and an action that has been settled takes no more.
#include <fmt/format.h>

#include <tuple>

#include "store/StoreTest.h"
#include "store/Writes.h"

namespace yunjie::test {
namespace {

using namespace std::chrono_literals;

// Sets the key for this one request and clears it afterwards, so a later plain `send` carries an
// empty key and is not taken for a repeat.
Caller::Answer keyed(Caller& caller, const std::string& key, const std::string& method, const std::string& path,
                     const std::string& body = {}) {
    caller.repeatKey = key;
    Caller::Answer answer = caller.send(method, path, body);
    caller.repeatKey.clear();
    return answer;
}

// Gives the whole answer, for tests that need the `unknown` mark or the exact body beside
// `applied`.
Caller::Answer settling(Caller& caller, const QString& action) {
    const Caller::Answer answer = caller.send("POST", "/v1/settle", jsonText({{"action", action}}));
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer;
}

// Gives only what was applied, by step number. An empty object does not tell an action that never
// came from one whose answers were forgotten; compare the body from `settling` for that.
QJsonObject settle(Caller& caller, const QString& action) { return settling(caller, action)["applied"].toObject(); }

std::string money(const char* amount) { return jsonText({{"totalMoney", amount}}); }

// Reads the row back through the service. The doubled braces are fmt's escapes, so shelter 2 asks
// for {"where":{"field":"helpId","equalTo":2}}.
QString moneyOf(Caller& caller, int shelter = 1) {
    return caller.find("Help", fmt::format(R"({{"where":{{"field":"helpId","equalTo":{}}}}})", shelter))[0]
        .toObject()["totalMoney"]
        .toString();
}

// Counts in the database itself, so that bytes which no request can reach any more would show too.
int fileCount(const std::string& database) { return store::Sql(database).value("SELECT COUNT(*) FROM files").toInt(); }

/// A service whose clock moves only when the test moves it, and which keeps of each account's writes what the bounds
/// let it.
struct Keeping {
    Keeping(const std::string& database, store::Writes::Bounds bounds)
        : service(
              {.database = database, .timeout = patience, .clock = [this] { return now.load(); }, .writes = bounds}) {}

    // The load and the store are two steps, which is enough while only the test's own thread moves
    // the clock.
    void wait(std::chrono::hours time) { now = now.load() + time; }

    // Stands before `service`, whose clock reads it: members are made in this order and destroyed
    // in reverse, so the time exists for as long as the service does. It is atomic so that the
    // service may read it on another thread while the test moves it.
    std::atomic<std::chrono::steady_clock::time_point> now = std::chrono::steady_clock::now();
    store::Service service;
};

}  // namespace

ON_BOTH_DATABASES(Writes);

// Follows one action through its steps, then settles it and tries to add to it.
TEST_P(Writes, AreCarriedOutOnceEachAndNoneOfASettledActionComesLate) {
    Caller me(address(), "me"), other(address(), "other");
    const std::string help = "/v1/classes/Help/1";

    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    // A write without a key moves the value from 1 to 5. If the repeat of act.1 were carried out
    // again, the money would read 1 rather than 5.
    me.send("PATCH", help, money("5"));
    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    EXPECT_EQ(moneyOf(me), "5") << "a repeat is answered, and not carried out again";

    const std::string progress = jsonText(progressRow(me.id));
    const Caller::Answer created = keyed(me, "act.2", "POST", "/v1/classes/TaZhuJinDu", progress);
    const std::string row = "/v1/classes/TaZhuJinDu/" + created["id"].toString().toStdString();
    EXPECT_EQ(keyed(me, "act.3", "DELETE", row).status, 200);
    // The row is gone by now, yet the repeat must give the very body of the first answer, with the
    // old id in it.
    EXPECT_EQ(keyed(me, "act.2", "POST", "/v1/classes/TaZhuJinDu", progress).body, created.body);
    EXPECT_TRUE(me.find("TaZhuJinDu").isEmpty()) << "the repeat of a create that was undone makes no row";
    EXPECT_EQ(keyed(me, "act.3", "DELETE", row).status, 200) << "a repeat of a removal is answered as the removal was";
    // A new key makes this a new request and not a repeat, so it finds the row gone.
    EXPECT_EQ(keyed(me, "act.4", "DELETE", row).status, 404);

    // Asked before this account settles its own "act": the same name under another account must
    // neither show these writes nor close the action.
    EXPECT_TRUE(settle(other, "act").isEmpty()) << "each account's keys are its own";
    const Caller::Answer settled = settling(me, "act");
    const QJsonObject applied = settled["applied"].toObject();
    // The numbers after the dot are the keys of `applied`. Step 4 is among them although it
    // failed, because a 404 is an outcome that is kept like any other.
    EXPECT_EQ(applied.keys(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(applied["2"].toObject()["answer"].toObject()["id"], created["id"]);
    EXPECT_EQ(applied["4"].toObject()["status"], 404);
    EXPECT_TRUE(settled["unknown"].isUndefined()) << settled.body;
    EXPECT_EQ(settle(me, "act"), applied) << "settling twice tells the same";

    // A step that is new to a settled action is refused, whereas act.1 below, which was answered
    // before the settling, still gets its answer.
    EXPECT_EQ(keyed(me, "act.5", "PATCH", help, money("9")).status, 409);
    EXPECT_EQ(moneyOf(me), "5");
    EXPECT_EQ(keyed(me, "act.1", "PATCH", help, money("1")).status, 200);
    // Settling leaves a trace even of an action without writes, and that trace is what refuses
    // never.1 on the next line.
    EXPECT_TRUE(settle(me, "never").isEmpty());
    EXPECT_EQ(keyed(me, "never.1", "PATCH", help, money("9")).status, 409)
        << "an action that was settled before it arrived never arrives";

    // In turn: a space in the name, a step of zero, a step that is no number, no name before the
    // dot, and a letter outside ASCII.
    for (const char* malformed : {"a b", "act.0", "act.x", ".1", "é.1"}) {
        EXPECT_EQ(keyed(me, malformed, "PATCH", help, money("9")).status, 400) << malformed;
    }
    // Settling takes the name of an action alone, so a name with a step behind it is malformed.
    EXPECT_EQ(me.send("POST", "/v1/settle", R"({"action":"a.2"})").status, 400);
    EXPECT_EQ(moneyOf(me), "5");
}

TEST_P(Writes, AreKeptUntilTheirActionIsSettledHoweverManyWritesComeAfter) {
    Caller me(address(), "me");
    const std::string first = "/v1/classes/Help/1", second = "/v1/classes/Help/2";
    ASSERT_EQ(keyed(me, "unsettled.1", "PATCH", first, money("5")).status, 200);
    ASSERT_EQ(keyed(me, "settled.1", "PATCH", second, money("5")).status, 200);
    ASSERT_EQ(settle(me, "settled").keys(), QStringList{"1"});
    // Each of these keys has a name of its own and no step, so they are 300 further actions of the
    // same account, none of them settled.
    for (int write = 1; write <= 300; ++write) {
        ASSERT_EQ(keyed(me, fmt::format("other{}", write), "PATCH", "/v1/classes/Help/3", money("1")).status, 200);
    }
    // Sets both shelters to a value that no keyed write uses, so a repeat that was carried out
    // after all would show as 5, and settled.2 as 7.
    me.send("PATCH", first, money("355"));
    me.send("PATCH", second, money("355"));

    EXPECT_EQ(keyed(me, "unsettled.1", "PATCH", first, money("5")).status, 200);
    EXPECT_EQ(keyed(me, "settled.1", "PATCH", second, money("5")).status, 200);
    EXPECT_EQ(keyed(me, "settled.2", "PATCH", second, money("7")).status, 409);
    EXPECT_EQ(moneyOf(me, 1), "355") << "a late repeat is answered, and not carried out again";
    EXPECT_EQ(moneyOf(me, 2), "355");
    EXPECT_EQ(settle(me, "unsettled").keys(), QStringList{"1"});
    EXPECT_EQ(settle(me, "settled").keys(), QStringList{"1"});
}

TEST_P(Writes, AreTiedToTheRequestThatTheirKeyCameWith) {
    Caller me(address(), "me");
    const std::string help = "/v1/classes/Help/1";
    ASSERT_EQ(keyed(me, "update.1", "PATCH", help, money("1")).status, 200);
    // Differs in method, path and body at once. The upload must be refused before its bytes are
    // stored, hence the count of files after it.
    EXPECT_EQ(keyed(me, "update.1", "POST", "/v1/files/saveData.moriva11", "save").status, 422);
    EXPECT_EQ(fileCount(database->location), 0);
    // Changes the body, then the path, then the method along with the body. The first entry fixes
    // the tuple's types, and the braced ones after it are converted to them.
    for (const auto& [method, path, body] : {std::tuple{"PATCH", help, money("2")},
                                             {"PATCH", std::string("/v1/classes/Help/2"), money("1")},
                                             {"DELETE", std::string("/v1/classes/Help/1"), std::string()}}) {
        const Caller::Answer refused = keyed(me, "update.1", method, path, body);
        EXPECT_EQ(refused.status, 422) << method << " " << path << " " << body;
        EXPECT_THAT(refused.body, HasSubstr("another request"));
    }
    EXPECT_EQ(moneyOf(me), "1");
    EXPECT_EQ(keyed(me, "update.1", "PATCH", help, money("1")).status, 200) << "the same request is answered again";
    // The refused requests have left nothing under the action: only step 1 is told.
    EXPECT_EQ(settle(me, "update").keys(), QStringList{"1"});
}

TEST_P(Writes, BeyondTheirBoundAreForgottenByNameAndThenSaidToBeUnknown) {
    constexpr int answers = 4, names = 4;
    Keeping store(database->location, {.answers = answers, .names = names, .lookedOverEvery = 1});
    Caller me(store.service.address(), "me");
    const std::string help = "/v1/classes/Help/1";
    // Compared with whole bodies, so `unknown` has to be absent, and not merely false, where
    // nothing was forgotten.
    const auto unknown = R"({"applied":{},"unknown":true})", none = R"({"applied":{}})";
    ASSERT_EQ(keyed(me, "first.1", "PATCH", help, money("5")).status, 200);
    ASSERT_EQ(keyed(me, "first.2", "PATCH", "/v1/classes/Help/2", money("5")).status, 200);
    // With the two writes of "first" these make six answers where four may be kept, so the two
    // oldest go.
    for (int action = 1; action <= answers; ++action) {
        ASSERT_EQ(keyed(me, fmt::format("later{}", action), "PATCH", "/v1/classes/Help/3", money("1")).status, 200);
    }
    me.send("PATCH", help, money("355"));

    EXPECT_EQ(keyed(me, "first.1", "PATCH", help, money("5")).status, 409)
        << "what may have been carried out is not carried out again";
    // Step 3 was never sent before, but the name of an action that lost answers is enough to
    // refuse any new step of it.
    EXPECT_EQ(keyed(me, "first.3", "PATCH", help, money("5")).status, 409);
    EXPECT_EQ(moneyOf(me), "355");
    // Asked twice, because asking must not turn an unknown action into one that never came.
    EXPECT_EQ(settling(me, "first").body, unknown);
    EXPECT_EQ(settling(me, "first").body, unknown);
    EXPECT_EQ(settle(me, "later4").keys(), QStringList{"1"}) << "what is still kept is told";
    EXPECT_EQ(settling(me, "never").body, none) << "while every name is kept, an action that none names never came";

    // One name too many, after those of "first", "later4" and "never": the oldest goes.
    EXPECT_EQ(settling(me, "gone").body, none);
    // Nothing was ever written under this name. Once a name has been dropped, though, a missing
    // name proves nothing, and the service can no longer say that the action never came.
    EXPECT_EQ(settling(me, "unseen").body, unknown);
    EXPECT_EQ(settling(me, "first").body, unknown);
    EXPECT_EQ(settle(me, "later4").keys(), QStringList{"1"}) << "a name goes only after its action's answers";
    EXPECT_EQ(keyed(me, "new.1", "PATCH", help, money("356")).status, 200) << "new actions go on";
    EXPECT_EQ(moneyOf(me), "356");

    // Each round leaves both an answer and a settled action, so that both bounds are pressed at
    // once.
    for (int action = 1; action <= 20; ++action) {
        ASSERT_EQ(keyed(me, fmt::format("flood{}", action), "PATCH", help, money("357")).status, 200);
        settle(me, QString("flood%1").arg(action));
    }
    const qint64 kept =
        store::Sql(database->location).value("SELECT COUNT(*) FROM writes WHERE owner = ?", {me.id}).toLongLong();
    // With both bounds at 4 the limit is 4 + 4 + 4 + 1 = 13 rows, fewer than the twenty answers
    // that the loop alone would leave if none were dropped.
    EXPECT_LE(kept, answers + names + answers + 1)
        << "answers, names, the names of the actions that have answers, and the sign that names went";
}

TEST_P(Writes, OfASettledActionServeLateRepeatsForDaysAndThenOnlyRefuse) {
    // Sets only how often the service looks over what it keeps; the other bounds stay at their
    // defaults, so that age and not number decides here.
    Keeping store(database->location, {.lookedOverEvery = 1});
    Caller me(store.service.address(), "me");
    const std::string help = "/v1/classes/Help/1";
    const Caller::Answer done = keyed(me, "done.1", "POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(me.id)));
    ASSERT_EQ(done.status, 200);
    ASSERT_EQ(keyed(me, "open.1", "PATCH", help, money("5")).status, 200);
    ASSERT_EQ(settle(me, "done").keys(), QStringList{"1"});

    store.wait(24h * 6);
    // A write after the clock has moved gives the service an occasion to drop what is too old
    // before the repeat is tried.
    keyed(me, "tick.1", "PATCH", "/v1/classes/Help/2", money("1"));
    EXPECT_EQ(keyed(me, "done.1", "POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(me.id))).body, done.body);
    // Settling again on the sixth day does not start the time anew: on the eighth day the answer
    // is gone all the same.
    EXPECT_EQ(settle(me, "done").keys(), QStringList{"1"});

    store.wait(24h * 2);
    keyed(me, "tock.1", "PATCH", "/v1/classes/Help/2", money("2"));
    // The request is the same as before, so this 409 comes from the lost answer; another request
    // under a kept key would give 422.
    EXPECT_EQ(keyed(me, "done.1", "POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(me.id))).status, 409);
    EXPECT_EQ(keyed(me, "done.2", "PATCH", help, money("9")).status, 409);
    EXPECT_EQ(settling(me, "done").body, R"({"applied":{},"unknown":true})");
    EXPECT_EQ(settle(me, "open").keys(), QStringList{"1"}) << "what is not settled does not age";
    // The 5 is from open.1; the 9 of done.2 was not carried out.
    EXPECT_EQ(moneyOf(me), "5");
}

TEST_P(Writes, AreKeptInADatabaseOfAnEarlierVersionToo) {
    // Signs in while the service still runs, so that the account exists and its id can own the
    // rows put in below.
    const QString owner = Caller(address(), "me").id;
    // The service goes before its table is dropped and made anew beneath it.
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
        // The row with step 0 is what marks "done" as settled. "old" has none, and so counts as
        // open.
        for (const auto& [action, step] : {std::pair{"old", 1}, {"done", 1}, {"done", 0}}) {
            sql.run("INSERT INTO writes (owner, action, step, status, answer) VALUES (?, ?, ?, 200, ?)",
                    {owner, action, step, step == 0 ? "{}" : R"({"id":"7"})"});
        }
    }
    Caller me(address(), "me");
    const std::string help = "/v1/classes/Help/1";
    EXPECT_EQ(keyed(me, "old.1", "PATCH", help, money("9")).body, R"({"id":"7"})")
        << "an answer kept without its request's digest matches any request";
    // The 9 sent with old.1 was answered from the kept row and not carried out.
    EXPECT_EQ(moneyOf(me), "0");
    EXPECT_EQ(keyed(me, "done.2", "PATCH", help, money("9")).status, 409);
    EXPECT_EQ(settle(me, "done")["1"].toObject()["answer"].toObject()["id"], "7");
    EXPECT_EQ(settle(me, "old").keys(), QStringList{"1"});

    // Writes made from now on are tied to their request even in the old table: the same key with
    // another body gives 422.
    EXPECT_EQ(keyed(me, "new.1", "PATCH", help, money("1")).status, 200);
    EXPECT_EQ(keyed(me, "new.1", "PATCH", help, money("2")).status, 422);
    EXPECT_EQ(settle(me, "new").keys(), QStringList{"1"});
}

TEST_P(Writes, ARemovedCopyTakesItsBytesAlong) {
    Caller me(address(), "me");
    // Both uploads have the same name and bytes but need ids of their own, or removing one would
    // take the other along.
    const auto upload = [&] { return me.send("POST", "/v1/files/saveData.moriva11", "save")["objectId"].toString(); };
    const QString kept = upload(), removed = upload();
    me.create("Player", wholeCopy(me.id, kept));
    const std::string copy = me.create("Player", wholeCopy(me.id, removed));
    // This row names the kept file in `saveFile` alone, so that file is named by two rows, and the
    // removed one by a single row.
    me.create("Player", brokenCopy(me.id, kept));
    // `create` gave the row's path, which serves as the address to delete.
    EXPECT_EQ(me.send("DELETE", copy).status, 200);
    EXPECT_EQ(me.send("GET", "/v1/files/" + removed.toStdString()).status, 404);
    EXPECT_EQ(me.send("GET", "/v1/files/" + kept.toStdString()).status, 200);
    // Two files were uploaded, so one left means that the bytes went from the database too, and
    // not just the way to them.
    EXPECT_EQ(fileCount(database->location), 1);
}

}  // namespace yunjie::test
