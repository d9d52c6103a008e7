// How much one player can keep in the store, and what a repeated call does.
#include "store/StoreTest.h"
#include "store/StoredFiles.h"

namespace yunjie::test {
namespace {

QString upload(Caller& caller, const std::string& bytes = "save") {
    return caller.send("POST", "/v1/files/a", bytes)["objectId"].toString();
}

bool hasFile(Caller& caller, const QString& id) {
    return caller.send("GET", "/v1/files/" + id.toStdString()).status == 200;
}

int fileCount(const std::string& database) { return store::Sql(database).value("SELECT COUNT(*) FROM files").toInt(); }

}  // namespace

ON_BOTH_DATABASES(Quotas);

TEST_P(Quotas, ARepeatedCreateGivesTheSameRowOrFile) {
    Caller me(address(), "me"), other(address(), "other");
    const QString file = upload(me);
    const struct {
        const char* className;
        QJsonObject first, second;
    } cases[] = {
        {"EndlessLvNew", statsRow(me.id, 1), statsRow(me.id, 2)},
        {"TaZhuJinDu", progressRow(me.id, 1), progressRow(me.id, 2)},
        {"Player", brokenCopy(me.id, file), wholeCopy(me.id, file)},
        {"Ban", {{"userId", me.id}}, {{"userId", me.id}}},
    };
    for (const auto& [className, first, second] : cases) {
        const std::string row = me.create(className, first);
        EXPECT_EQ(me.create(className, second), row);
        EXPECT_EQ(me.find(className), QJsonArray{second});
    }

    me.repeatKey = other.repeatKey = "once";
    const QString once = upload(me);
    EXPECT_EQ(upload(me), once);
    EXPECT_NE(upload(other), once);
    EXPECT_EQ(fileCount(database->location), 3);
}

TEST_P(Quotas, BrokenUploadsMakeRoomAndNeverCostTheWholeCopy) {
    Caller me(address(), "me");
    const QString whole = upload(me);
    me.create("Player", wholeCopy(me.id, whole));
    for (int round = 0; round < 10; ++round) {
        upload(me);
        me.create("Player", brokenCopy(me.id, upload(me)));
    }
    EXPECT_EQ(column(me.find("Player"), "fileObjectId"), (QJsonArray{whole, QJsonValue(), QJsonValue()}));
    EXPECT_TRUE(hasFile(me, whole));
    // A row that makes room takes its file along, so what stays is a file for each row and the last upload.
    EXPECT_EQ(fileCount(database->location), 4);

    // Two devices upload at once, again and again, and never remove a copy.
    QJsonArray latest;
    for (int round = 0; round < 4; ++round) {
        const QString first = upload(me), second = upload(me);
        me.create("Player", wholeCopy(me.id, first));
        me.create("Player", wholeCopy(me.id, second));
        EXPECT_TRUE(hasFile(me, first) && hasFile(me, second));
        latest << first << second;
    }
    EXPECT_EQ(column(me.find("Player"), "fileObjectId"), (QJsonArray{latest[5], latest[6], latest[7]}));
    EXPECT_TRUE(hasFile(me, latest[5].toString()));
}

TEST_P(Quotas, HoldWhenTwoServicesAreCalledAtOnce) {
    const store::Service second({.database = database->location, .timeout = patience});
    std::vector<Caller> players;
    for (const char* name : {"a", "b", "c", "d"}) players.emplace_back(address(), name);
    allAtOnce(32, [&](int index) {
        const Caller& player = players[index / 2 % players.size()];
        Caller caller(index % 2 ? address() : second.address());
        caller.token = player.token;
        for (int round = 0; round < 4; ++round) {
            const auto expectDone = [&](const char* method, const std::string& path, const QJsonObject& body = {}) {
                EXPECT_THAT(caller.send(method, path, body.isEmpty() ? "" : jsonText(body)).status, AnyOf(200, 404));
            };
            expectDone("POST", "/v1/classes/EndlessLvNew", statsRow(player.id));
            const Caller::Answer progress =
                caller.send("POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(player.id)));
            EXPECT_EQ(progress.status, 200);
            // The player's other device may have removed it first.
            expectDone("DELETE", "/v1/classes/TaZhuJinDu/" + progress["id"].toString().toStdString());
            expectDone("POST", "/v1/classes/TaZhuJinDu", progressRow(player.id));
            expectDone("DELETE", "/v1/classes/Player/" + std::to_string(index));
            expectDone("POST", "/v1/classes/Player", wholeCopy(player.id, upload(caller)));
        }
    });
    EXPECT_EQ(players[0].find("EndlessLvNew").size(), 4);
    EXPECT_LE(players[0].find("TaZhuJinDu").size(), 4);
    for (Caller& player : players) {
        const QJsonArray copies = player.find("Player");
        EXPECT_EQ(copies.size(), 3);
        for (const QJsonValue file : column(copies, "fileObjectId")) EXPECT_TRUE(hasFile(player, file.toString()));
    }
    EXPECT_LE(fileCount(database->location), 4 * store::StoredFiles::mostPerPlayer());
}

TEST_P(Quotas, AShelterThatSomebodyHasFilledStillTakesEachPlayerOnce) {
    Caller filler(address(), "filler"), joiner(address(), "joiner");
    // As an earlier version let anyone fill it.
    QJsonArray members = playerIds(store::mostRepairedPlayerIds, store::longestPlayerId);
    store::Sql sql(database->location);
    store::Rows shelters(sql, store::shelterClass);
    QJsonObject filled = shelters.fieldsOf(1);
    filled["allPerson"] = members;
    shelters.replace(1, filled);
    const auto write = [](Caller& caller, const QJsonArray& list, qsizetype joined) {
        return caller.send("PATCH", "/v1/classes/Help/1", jsonText({{"allPerson", list}, {"totalPerson", joined}}))
            .status;
    };
    EXPECT_EQ(write(filler, members + "more", 1), 403);
    EXPECT_EQ(write(filler, members += filler.id, 1), 200);
    EXPECT_EQ(write(filler, members + filler.id, 2), 403);
    EXPECT_EQ(write(joiner, members + joiner.id, 2), 200);
    EXPECT_EQ(write(joiner, members, 1), 200);
}

}  // namespace yunjie::test
