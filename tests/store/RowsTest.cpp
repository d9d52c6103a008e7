#include <limits>
#include <numeric>

#include "store/StoreTest.h"

namespace yunjie::test {

ON_BOTH_DATABASES(Rows);

TEST_P(Rows, KeepEveryValueExactlyAndChangeOnlyTheFieldsGiven) {
    Caller me(address(), "me");
    const QString hostile = R"('); DROP TABLE accounts; -- \' $1 ? :a "% _ 云🙂)";
    QJsonObject fields{{"userId", hostile},
                       {"JinDu", std::numeric_limits<qint64>::max()},
                       {"lowest", std::numeric_limits<qint64>::min()},
                       {"odd", (qint64{1} << 53) + 1},
                       {"digits", "007"},
                       {"controls", QString::fromUtf8("a\0b\n", 4)},
                       {"list", QJsonArray{"", hostile}},
                       {"file", QJsonObject{{"objectId", "a"}, {"url", "b"}}}};
    const std::string row = me.create("TaZhuJinDu", fields);
    const std::string byUser = jsonText({{"where", QJsonObject{{"field", "userId"}, {"equalTo", hostile}}}});
    EXPECT_EQ(me.find("TaZhuJinDu", byUser), QJsonArray{fields});

    EXPECT_EQ(me.send("PATCH", row, R"({"JinDu":5,"digits":7,"new":[]})").status, 200);
    fields["JinDu"] = 5;
    fields["digits"] = 7;
    fields["new"] = QJsonArray();
    EXPECT_EQ(me.find("TaZhuJinDu", R"({"where":{"field":"JinDu","equalTo":5}})"), QJsonArray{fields});

    EXPECT_EQ(me.send("DELETE", row).status, 200);
    EXPECT_NE(me.create("TaZhuJinDu", {}), row) << "a stale id must not reach a later row";
    EXPECT_EQ(me.send("PATCH", row, "{}").status, 404);
    EXPECT_EQ(me.send("DELETE", row).status, 404);
}

TEST_P(Rows, AreFilteredOrderedAndLimited) {
    Caller me(address(), "me");
    constexpr qint64 big = qint64{1} << 62;
    const std::vector<QJsonObject> rows{{{"userId", "ab"}, {"JinDu", 9}},   {{"userId", "B"}, {"JinDu", big}},
                                        {{"userId", "a%"}, {"JinDu", 10}},  {{"userId", ""}},
                                        {{"userId", "云b"}, {"JinDu", -1}}, {{"userId", "b"}, {"JinDu", big + 1}},
                                        {{"userId", "ab"}, {"JinDu", 10}}};
    std::vector<std::string> paths;
    for (QJsonObject row : rows) {
        row["n"] = static_cast<int>(paths.size());
        paths.push_back(me.create("TaZhuJinDu", row));
    }
    // A change does not make a row younger.
    me.send("PATCH", paths[2], R"({"JinDu":10})");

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
    const QJsonArray before = me.find("TaZhu");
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
        {"POST", "TaZhu", "[]", 400},
        {"POST", "TaZhu", std::string(100'000, '['), 400},
        {"POST", "TaZhu", "{\"a\":\"\xff\"}", 400},
        {"PATCH", "TaZhu/1", R"({"STR":1,"a\"b":1})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":1.5})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":9223372036854775808})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":null})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":[1]})", 400},
        {"PATCH", "TaZhu/1", R"({"STR":{"a":"b"}})", 400},
        {"PATCH", "TaZhu/1", R"({"ZhiWei":"6"})", 400},
        {"PATCH", "TaZhu/1", R"({"userId":"\ud800"})", 400},
        {"PATCH", "TaZhu/1", jsonText({{"userName", QString(5000, 'x')}}), 413},
        {"DELETE", "TaZhu", "", 404},
        {"DELETE", "TaZhu/1%20OR%201=1", "", 404},
        {"PUT", "TaZhu/1", "{}", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        const auto answer = me.send(method, "/v1/classes/" + path, body);
        EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 60);
        EXPECT_TRUE(answer["error"].isString());
    }
    EXPECT_EQ(me.find("TaZhu"), before);
}

TEST_P(Rows, AreReachedOnlyByThoseWhoHaveTheRight) {
    Caller owner(address(), "owner"), other(address(), "other"), stranger(address());
    const QJsonObject owned{{"userId", owner.id}};
    const std::string asOwner = jsonText(owned), asOther = jsonText({{"userId", other.id}});
    const struct {
        std::string className;
        int othersSee, otherCreates, otherChanges, ownerGivesAway, ownerChanges;
    } cases[] = {
        {"Player", 0, 403, 404, 403, 200},
        {"EndlessLvNew", 1, 403, 403, 403, 200},
        {"Ban", 1, 403, 403, 403, 403},
        {"TaZhuJinDu", 1, 200, 200, 200, 200},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.className);
        const std::string all = "/v1/classes/" + expected.className, row = owner.create(expected.className, owned);
        EXPECT_EQ(stranger.send("POST", all + "/find", "{}").status, 401);
        EXPECT_EQ(stranger.send("POST", all, asOwner).status, 401);
        EXPECT_EQ(stranger.send("PATCH", row, "{}").status, 401);
        EXPECT_EQ(stranger.send("DELETE", row).status, 401);

        const std::string ofOwner = jsonText({{"where", QJsonObject{{"field", "userId"}, {"equalTo", owner.id}}}});
        EXPECT_EQ(owner.find(expected.className, ofOwner).size(), 1);
        EXPECT_EQ(other.find(expected.className, ofOwner).size(), expected.othersSee);
        EXPECT_EQ(other.find(expected.className).size(), expected.othersSee);
        EXPECT_EQ(other.send("POST", all, asOwner).status, expected.otherCreates);
        EXPECT_EQ(other.send("POST", all, "{}").status, expected.otherCreates);
        EXPECT_EQ(other.send("PATCH", row, asOther).status, expected.otherChanges);
        EXPECT_EQ(owner.send("PATCH", row, asOther).status, expected.ownerGivesAway);
        EXPECT_EQ(owner.send("PATCH", row, R"({"a":1})").status, expected.ownerChanges);
        EXPECT_EQ(other.send("DELETE", row).status, expected.otherChanges);
        EXPECT_EQ(owner.send("DELETE", owner.create(expected.className, owned)).status, expected.ownerChanges);
    }
}

TEST_P(Rows, LoseNoFieldAndNeverDeadlockWhenTwoServicesChangeThemAtOnce) {
    const store::Service second({.database = database->location});
    Caller me(address(), "me");
    const std::vector rows{me.create("TaZhuJinDu", {}), me.create("TaZhuJinDu", {}), me.create("TaZhuJinDu", {})};
    constexpr int writers = 32, rounds = 9;
    allAtOnce(writers, [&](int index) {
        Caller writer(index % 2 ? address() : second.address());
        writer.token = me.token;
        for (int round = 0; round < rounds; ++round) {
            const std::string& row = rows[(index + round) % rows.size()];
            ASSERT_EQ(writer.send("PATCH", row, jsonText({{QString("f%1_%2").arg(index).arg(round), 1}})).status, 200);
            // A refusal shares its transaction with the others' writes, and must not undo them.
            ASSERT_EQ(writer.send("PATCH", row, R"({"JinDu":"x"})").status, 400);
        }
    });
    for (const QJsonValue row : me.find("TaZhuJinDu"))
        EXPECT_EQ(row.toObject().size(), writers * rounds / std::ssize(rows));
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
