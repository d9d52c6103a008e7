#include <array>
#include <limits>
#include <numeric>

#include "store/Parts.h"
#include "store/StoreTest.h"

namespace yunjie::test {

ON_BOTH_DATABASES(Rows);

TEST_P(Rows, KeepEveryValueExactlyAndChangeOnlyTheFieldsGiven) {
    Caller me(address(), "me");
    const QString hostile = R"('); DROP TABLE accounts; -- \' $1 ? :a "% _ 云🙂)";
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    QJsonObject seat{{"userId", me.id}, {"userName", (hostile + "a\tb\n").leftJustified(store::longestText, '\1')},
                     {"ZhiWei", 2},     {"STR", most},
                     {"AGI", most},     {"CONnew", most},
                     {"INT", most},     {"LingHunDmg", most}};
    EXPECT_EQ(me.send("PATCH", "/v1/classes/TaZhu/2", jsonText(seat)).status, 200);
    // Its holder writes it as they like.
    seat["AGI"] = std::numeric_limits<qint64>::min();
    seat["CONnew"] = (qint64{1} << 53) + 1;
    seat["INT"] = -1;
    seat["LingHunDmg"] = 0;
    EXPECT_EQ(me.send("PATCH", "/v1/classes/TaZhu/2", jsonText(seat)).status, 200);
    // A database would cut the first at its NUL, and the second would become another text on the way.
    for (const char* broken : {R"({"userName":"a\u0000b"})", R"({"userName":"\ud800x"})"})
        EXPECT_EQ(me.send("PATCH", "/v1/classes/TaZhu/2", broken).status, 400) << broken;
    const auto held = [&](const QString& userId) {
        return me.find("TaZhu", jsonText({{"where", QJsonObject{{"field", "userId"}, {"equalTo", userId}}}}));
    };
    EXPECT_EQ(held(me.id), QJsonArray{seat});
    EXPECT_EQ(held(hostile), QJsonArray());

    EXPECT_EQ(me.send("PATCH", "/v1/classes/TaZhu/2", R"({"userName":"new","INT":7})").status, 200);
    seat["userName"] = "new";
    seat["INT"] = 7;
    EXPECT_EQ(held(me.id), QJsonArray{seat});
    EXPECT_EQ(me.send("PATCH", "/v1/classes/TaZhu/2", jsonText(store::vacantSeat(2))).status, 200);
    EXPECT_EQ(held(me.id), QJsonArray()) << "the key's column follows its field";

    const std::string row = me.create("TaZhuJinDu", progressRow(me.id));
    EXPECT_EQ(me.send("DELETE", row).status, 200);
    EXPECT_NE(me.create("TaZhuJinDu", progressRow(me.id)), row) << "a stale id must not reach a later row";
    EXPECT_EQ(me.send("PATCH", row, "{}").status, 404);
    EXPECT_EQ(me.send("DELETE", row).status, 404);
}

TEST_P(Rows, AreFilteredOrderedAndLimited) {
    Caller me(address(), "me");
    constexpr qint64 big = qint64{1} << 62;
    std::vector<QJsonObject> rows{{{"userId", "ab"}, {"JinDu", 9}},   {{"userId", "B"}, {"JinDu", big}},
                                  {{"userId", "a%"}, {"JinDu", 10}},  {{"userId", ""}},
                                  {{"userId", "云b"}, {"JinDu", -1}}, {{"userId", "b"}, {"JinDu", big + 1}},
                                  {{"userId", "ab"}, {"JinDu", 10}}};
    for (int number = 0; QJsonObject & row : rows) row["n"] = number++;
    insertRows(database->location, store::progressClass, rows);
    // A change does not make a row younger.
    store::Sql(database->location).run(R"(UPDATE "TaZhuJinDu" SET "JinDu" = 10 WHERE id = 3)");

    const std::pair<std::string, QJsonArray> cases[] = {
        {"{}", {0, 1, 2, 3, 4, 5, 6}},
        {R"({"orderBy":"JinDu"})", {3, 4, 0, 2, 6, 1, 5}},
        {R"({"orderBy":"JinDu","descending":true})", {5, 1, 2, 6, 0, 4, 3}},
        {R"({"orderBy":"JinDu","descending":true,"limit":3})", {5, 1, 2}},
        {R"({"orderBy":"userId"})", {3, 1, 2, 0, 6, 5, 4}},
        {R"({"limit":0})", {}},
        {R"({"after":"5"})", {5, 6}},
        {R"({"where":{"field":"JinDu","equalTo":4611686018427387905}})", {5}},
        {R"({"where":{"field":"userId","equalTo":""}})", {3}},
        {R"({"where":{"field":"userId","equalTo":"ab"},"orderBy":"JinDu","descending":true})", {6, 0}},
        {R"({"where":{"field":"userId","endsWith":"b"}})", {0, 4, 5, 6}},
        {R"({"where":{"field":"userId","endsWith":"云b"}})", {4}},
        {R"({"where":{"field":"userId","endsWith":"%"}})", {2}},
        {R"({"where":{"field":"userId","endsWith":"longer ab"}})", {}},
        {R"({"where":{"field":"userId","endsWith":""}})", {0, 1, 2, 3, 4, 5, 6}},
        {R"({"where":{"field":"JinDu","endsWith":"0"}})", {2, 6}},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(column(me.find("TaZhuJinDu", query), "n"), expected) << query;
}

TEST_P(Rows, ThatAreMalformedAreRefusedAndChangeNothing) {
    Caller me(address(), "me");
    const auto everything = [&] {
        QJsonArray all;
        for (const store::RowClass* rowClass : store::rowClasses) all += me.find(std::string(rowClass->name));
        return all;
    };
    const QJsonArray before = everything();
    QJsonObject nameless = statsRow(me.id);
    nameless.remove("userName");
    const struct {
        std::string method, path, body;
        int status;
    } cases[] = {
        {"POST", "accounts/find", "{}", 404},
        {"POST", "TaZhu%22;DROP%20TABLE%20tokens;--", "{}", 404},
        {"POST", "TaZhu/find", R"({"orderBy":"id; DELETE FROM tokens"})", 400},
        {"POST", "TaZhu/find", R"({"where":{"field":"1=1 OR ZhiWei","equalTo":1}})", 400},
        {"POST", "TaZhu/find", R"({"where":{"field":"ZhiWei","equalTo":"1 OR 1=1"}})", 400},
        {"POST", "TaZhu/find", R"({"where":{"field":"userId","equalTo":"1\u0000"}})", 400},
        {"POST", "TaZhu/find", R"({"where":7})", 400},
        {"POST", "TaZhu/find", R"({"limit":-1})", 400},
        {"POST", "TaZhu/find", R"({"after":"x"})", 400},
        {"POST", "Player", "[]", 400},
        {"POST", "EndlessLvNew", jsonText(nameless), 400},
        {"POST", "Ban", jsonText({{"userId", me.id}, {"why", "x"}}), 400},
        {"POST", "Player", jsonText({{"userId", me.id}, {"saveFile", "x"}}), 400},
        {"PATCH", "Help/1", std::string(100'000, '['), 400},
        {"PATCH", "Help/1", R"({"helpId":2})", 403},
        {"PATCH", "Help/1", R"({"totalPerson":2147483648})", 400},
        {"PATCH", "Help/1", R"({"totalMoney":"much"})", 400},
        {"PATCH", "Help/1", R"({"totalMoney":"9223372036854775808"})", 400},
        {"PATCH", "Help/1", R"({"allPerson":"me"})", 400},
        {"PATCH", "Help/1", jsonText({{"allPerson", playerIds(1, store::longestPlayerId + 1)}}), 400},
        {"PATCH", "Help/1", jsonText({{"allPersonName", playerIds(store::mostTexts + 1)}}), 400},
        {"PATCH", "WorldBOSSAtt/1", R"({"bossId":1})", 403},
        {"PATCH", "WorldBOSSAtt/1", R"({"HP":" 1"})", 400},
        {"PATCH", "TaZhu/1", R"({"ZhiWei":6})", 403},
        {"PATCH", "TaZhu/1", "{\"userName\":\"\xff\"}", 400},
        {"PATCH", "TaZhu/1", jsonText({{"userName", QString(store::longestText + 1, 'x')}}), 400},
        {"PATCH", "TaZhu/1", R"({"STR":1,"a\"b":1})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":1.5})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":9223372036854775808})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":null})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":[1]})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":{"a":"b"}})", 400},
        {"PATCH", "TaZhu/1", R"({"ZhiWei":"6"})", 400},
        {"PATCH", "TaZhu/1", R"({"userId":"\ud800"})", 400},
        {"PATCH", "TaZhu/1", jsonText({{"userName", QString(5000, 'x')}}), 413},
        {"DELETE", "Player", "", 404},
        {"PATCH", "TaZhu/1%20OR%201=1", "{}", 404},
        {"PUT", "TaZhu/1", "{}", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        const auto answer = me.send(method, "/v1/classes/" + path, body);
        EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 60);
        EXPECT_TRUE(answer["error"].isString());
    }
    EXPECT_EQ(everything(), before);
}

TEST_P(Rows, AreReachedOnlyByThoseWhoHaveTheRight) {
    Caller owner(address(), "owner"), other(address(), "other"), stranger(address());
    const std::string asOther = jsonText({{"userId", other.id}});
    const struct {
        std::string className;
        QJsonObject fields;
        int othersSee, otherChanges, otherRemoves, ownerChanges, ownerRemoves;
    } cases[] = {
        {"Player", wholeCopy(owner.id, "a"), 0, 404, 404, 200, 200},
        {"EndlessLvNew", statsRow(owner.id), 1, 403, 403, 200, 403},
        {"TaZhuJinDu", progressRow(owner.id), 1, 403, 403, 200, 200},
        {"Ban", {{"userId", owner.id}}, 1, 403, 403, 403, 403},
    };
    for (auto expected : cases) {
        SCOPED_TRACE(expected.className);
        // A copy needs its file.
        const auto withFile = [&] {
            if (expected.className != "Player") return expected.fields;
            return wholeCopy(owner.id, owner.send("POST", "/v1/files/a", "save")["objectId"].toString());
        };
        expected.fields = withFile();
        const std::string all = "/v1/classes/" + expected.className, asOwner = jsonText(expected.fields);
        const std::string row = owner.create(expected.className, expected.fields);
        EXPECT_EQ(stranger.send("POST", all + "/find", "{}").status, 401);
        EXPECT_EQ(stranger.send("POST", all, asOwner).status, 401);
        EXPECT_EQ(stranger.send("PATCH", row, "{}").status, 401);
        EXPECT_EQ(stranger.send("DELETE", row).status, 401);

        const std::string ofOwner = jsonText({{"where", QJsonObject{{"field", "userId"}, {"equalTo", owner.id}}}});
        EXPECT_EQ(owner.find(expected.className, ofOwner).size(), 1);
        EXPECT_EQ(other.find(expected.className, ofOwner).size(), expected.othersSee);
        EXPECT_EQ(other.find(expected.className).size(), expected.othersSee);
        EXPECT_EQ(other.send("POST", all, asOwner).status, 403);
        EXPECT_EQ(other.send("POST", all, "{}").status, 403);
        EXPECT_EQ(other.send("PATCH", row, asOther).status, expected.otherChanges);
        EXPECT_EQ(owner.send("PATCH", row, asOther).status, 403);
        EXPECT_EQ(owner.send("PATCH", row, asOwner).status, expected.ownerChanges);
        EXPECT_EQ(other.send("DELETE", row).status, expected.otherRemoves);
        EXPECT_EQ(owner.send("DELETE", owner.create(expected.className, withFile())).status, expected.ownerRemoves);
    }

    for (const std::string className : {"Help", "TaZhu", "WorldBOSSAtt"}) {
        SCOPED_TRACE(className);
        const std::string all = "/v1/classes/" + className, first = jsonText(other.find(className)[0].toObject());
        EXPECT_EQ(other.send("POST", all, first).status, 403);
        EXPECT_EQ(other.send("DELETE", all + "/1").status, 403);
        EXPECT_EQ(other.send("PATCH", all + "/1", first).status, 200);
    }
}

TEST_P(Rows, BearAMarkerOnlyByTheOperatorsHandAndNoneIsSharedByABannedPlayer) {
    Caller cheat(address(), "cheat"), winner(address(), "winner");
    store::Database direct(database->location, 0);
    for (const auto& [className, rowOf, marker] :
         {std::tuple("EndlessLvNew", &statsRow, store::Marker::statsRow),
          std::tuple("TaZhuJinDu", &progressRow, store::Marker::progressRow)}) {
        SCOPED_TRACE(className);
        const std::string all = std::string("/v1/classes/") + className;
        const std::string marked = jsonText(rowOf(cheat.id, -1)), unmarked = jsonText(rowOf(cheat.id, 7));
        EXPECT_EQ(cheat.send("POST", all, marked).status, 403);
        const std::string row = cheat.create(className, rowOf(cheat.id, 7));
        EXPECT_EQ(cheat.send("PATCH", row, marked).status, 403);

        store::writeMarker(direct, marker, {cheat.id, "cheat"});
        EXPECT_EQ(cheat.send("POST", all, unmarked).status, 403);
        EXPECT_EQ(cheat.send("PATCH", row, unmarked).status, 403);
        EXPECT_EQ(cheat.send("DELETE", row).status, 403);
        EXPECT_EQ(winner.send("DELETE", row).status, 403);
        EXPECT_EQ(winner.find(className), QJsonArray{rowOf(cheat.id, -1)});
    }

    Caller banned(address(), "banned");
    const std::string ownStats = banned.create("EndlessLvNew", statsRow(banned.id));
    const std::string winners = winner.create("TaZhuJinDu", progressRow(winner.id));
    store::writeMarker(direct, store::Marker::banRow, {banned.id, "banned"});
    EXPECT_EQ(banned.send("POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(banned.id))).status, 403);
    EXPECT_EQ(banned.send("DELETE", winners).status, 403);
    EXPECT_EQ(banned.send("PATCH", ownStats, "{}").status, 403);
    for (const std::string row : {"Help/1", "TaZhu/1", "WorldBOSSAtt/1"}) {
        EXPECT_EQ(banned.send("PATCH", "/v1/classes/" + row, "{}").status, 403) << row;
    }
    EXPECT_EQ(banned.find("Ban").size(), 1) << "the game has to learn of it";
}

TEST_P(Rows, LoseNoFieldAndNeverDeadlockWhenTwoServicesChangeThemAtOnce) {
    const store::Service second({.database = database->location, .timeout = patience});
    const std::array fields{"STR", "AGI", "CONnew", "INT", "LingHunDmg"};
    constexpr int seats = 6, rounds = 9;
    // Each holds a seat, which is theirs to write.
    std::vector<Caller> holders;
    for (int seat = 1; seat <= seats; ++seat) {
        Caller& holder = holders.emplace_back(address(), "holder " + QString::number(seat));
        holder.create("TaZhuJinDu", progressRow(holder.id, 99));
        const std::string row = "/v1/classes/TaZhu/" + std::to_string(seat);
        ASSERT_EQ(holder.send("PATCH", row, jsonText({{"userId", holder.id}})).status, 200);
    }
    allAtOnce(seats * fields.size(), [&](int index) {
        const int seat = index % seats, field = index / seats;
        Caller writer(field % 2 ? address() : second.address());
        writer.token = holders[seat].token;
        const std::string row = "/v1/classes/TaZhu/" + std::to_string(seat + 1);
        for (int round = 0; round < rounds; ++round) {
            ASSERT_EQ(writer.send("PATCH", row, jsonText({{fields[field], round}})).status, 200);
            // A refusal shares its transaction with the others' writes, and must not undo them.
            ASSERT_EQ(writer.send("PATCH", row, R"({"ZhiWei":0})").status, 403);
            ASSERT_EQ(writer.find("TaZhu").at(seat)[fields[field]], round);
        }
    });
}

namespace {

/// The first row of a class, whole.
QJsonObject firstRow(Caller& reader, const std::string& className) {
    return reader.findRows(className, R"({"limit":1})").at(0).toObject();
}

std::string pathOf(const std::string& className, const QJsonObject& row) {
    return "/v1/classes/" + className + "/" + row["id"].toString().toStdString();
}

std::string versionOf(const QJsonObject& row) { return std::to_string(row["version"].toInteger()); }

QJsonValue fieldOf(const QJsonObject& row, const char* name) { return row["fields"][name]; }

}  // namespace

TEST_P(Rows, TakeAWriteOnlyOverTheVersionThatItsWriterRead) {
    Caller ann(address(), "ann"), bob(address(), "bob");
    const QJsonObject read = firstRow(ann, "Help");
    ASSERT_EQ(firstRow(bob, "Help"), read);
    EXPECT_EQ(read["version"], 1);
    const std::string row = pathOf("Help", read);

    ann.ifMatch = bob.ifMatch = versionOf(read);
    EXPECT_EQ(ann.send("PATCH", row, R"({"totalMoney":"1"})").status, 200);
    bob.repeatKey = "strengthen.1";
    const Caller::Answer refused = bob.send("PATCH", row, R"({"totalMoney":"2"})");
    EXPECT_EQ(refused.status, 412);
    EXPECT_EQ(refused["error"], "the row changed since it was read");
    const QJsonObject now = firstRow(bob, "Help");
    EXPECT_EQ(fieldOf(now, "totalMoney"), "1");
    EXPECT_EQ(now["version"], read["version"].toInteger() + 1);

    // The refusal is not kept as the key's answer, so the write may come again, computed afresh.
    bob.ifMatch = '"' + versionOf(now) + '"';
    EXPECT_EQ(bob.send("PATCH", row, R"({"totalMoney":"3"})").status, 200);
    EXPECT_EQ(bob.send("PATCH", row, R"({"totalMoney":"3"})").status, 200) << "a repeat gets the first answer";
    EXPECT_EQ(fieldOf(firstRow(ann, "Help"), "totalMoney"), "3");
    bob.repeatKey.clear();
    for (const char* malformed : {"x", "W/\"3\"", "-1", "\"\"", "1, 2"}) {
        bob.ifMatch = malformed;
        EXPECT_EQ(bob.send("PATCH", row, "{}").status, 400) << malformed;
    }
    bob.ifMatch.clear();
    EXPECT_EQ(bob.send("PATCH", row, R"({"totalMoney":"5"})").status, 200) << "as the games before versions wrote";
    EXPECT_EQ(firstRow(ann, "Help")["version"], read["version"].toInteger() + 3);

    // A create where the player's row is there already.
    ann.ifNoneMatch = "*";
    EXPECT_EQ(ann.send("POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(ann.id, 5))).status, 200);
    EXPECT_EQ(ann.send("POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(ann.id, 6))).status, 412);
    ann.ifNoneMatch = "1";
    EXPECT_EQ(ann.send("POST", "/v1/classes/TaZhuJinDu", jsonText(progressRow(ann.id, 7))).status, 400);
    EXPECT_EQ(column(ann.find("TaZhuJinDu"), "JinDu"), QJsonArray{5});
}

TEST_P(Rows, LoseNoChangeThatWritersMakeOfWhatTheyReadWhenManyWriteAtOnce) {
    const store::Service second({.database = database->location, .timeout = patience});
    constexpr int writers = 8, rounds = 5;
    std::vector<Caller> players;
    for (int index = 0; index < writers; ++index) players.emplace_back(address(), QString("writer%1").arg(index));
    allAtOnce(writers, [&](int index) {
        Caller writer(index % 2 ? address() : second.address());
        writer.token = players[index].token;
        for (int round = 0; round < rounds; ++round) {
            for (int status = 0; status != 200;) {
                const QJsonObject read = firstRow(writer, "Help");
                const qint64 total = fieldOf(read, "totalMoney").toString().toLongLong();
                writer.ifMatch = versionOf(read);
                status =
                    writer.send("PATCH", pathOf("Help", read), jsonText({{"totalMoney", QString::number(total + 1)}}))
                        .status;
                ASSERT_THAT(status, AnyOf(200, 412));
            }
        }
    });
    Caller reader(address(), "reader");
    EXPECT_EQ(fieldOf(firstRow(reader, "Help"), "totalMoney"), QString::number(writers * rounds));
}

ON_BOTH_DATABASES(Files);

TEST_P(Files, ComeBackByteForByteToTheirOwnerAlone) {
    Caller owner(address(), "owner"), other(address(), "other"), stranger(address());
    std::string everyByte(300'000, 0);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    for (const std::string& bytes : {everyByte, std::string()}) {
        const std::string url = owner.send("POST", "/v1/files/..%2F..%2Fa'b", bytes)["url"].toString().toStdString();
        for (const char* method : {"GET", "DELETE"}) {
            EXPECT_EQ(other.send(method, url).status, 404);
            EXPECT_EQ(stranger.send(method, url).status, 401);
        }
        const auto fetched = owner.send("GET", url);
        EXPECT_EQ(fetched.status, 200);
        EXPECT_TRUE(fetched.body == bytes);
        EXPECT_EQ(owner.send("DELETE", url).status, 200);
        EXPECT_EQ(owner.send("GET", url).status, 404);
    }
    EXPECT_EQ(stranger.send("POST", "/v1/files/a", "b").status, 401);
    EXPECT_EQ(owner.send("GET", "/v1/files/../../etc/passwd%00").status, 404);
}

}  // namespace yunjie::test
