// A database as an earlier version of the service may have left it.
#include <fmt/format.h>

#include "store/StoreTest.h"
#include "store/StoredFiles.h"

namespace yunjie::test {

ON_BOTH_DATABASES(OldDatabase);

TEST_P(OldDatabase, GetsBackOneFitRowForEachShelterSeatAndTheBoss) {
    Caller me(address(), "me");
    QJsonArray shelters = me.find("Help"), seats = me.find("TaZhu");
    const QJsonArray boss = me.find("WorldBOSSAtt");
    service.reset();

    const auto with = [](const QJsonValue& row, const char* field, const QJsonValue& value) {
        QJsonObject changed = row.toObject();
        changed[field] = value;
        return changed;
    };
    const QJsonObject inUse = with(shelters[0], "totalMoney", "7"), held = with(seats[5], "userId", me.id);
    const QJsonObject asFullAsCouldBe = with(shelters[2], "allPerson", playerIds(38'800));
    const QJsonObject spoilt =
        with(with(shelters[1], "allPerson", QJsonArray{"a", QString(999, 'x'), "b"}), "helpLv", "x");
    store::Sql sql(database->location);
    for (const char* rows :
         {R"("Help" WHERE "helpId" IN (2, 3))", R"("TaZhu" WHERE "ZhiWei" = 6)", R"("WorldBOSSAtt")"}) {
        sql.once(std::string("DELETE FROM ") + rows);
    }
    insertRows(database->location, store::shelterClass,
               {{}, inUse, {{"helpId", 1}}, {{"helpId", 9}}, spoilt, asFullAsCouldBe});
    insertRows(database->location, store::seatClass, {with(held, "padding", QString(3900, 'x')), {}, {{"ZhiWei", 1}}});

    shelters[0] = inUse;
    shelters[1] = with(shelters[1], "allPerson", QJsonArray{"a", "b"});
    shelters[2] = asFullAsCouldBe;
    seats[5] = held;
    Caller back(address(), "me");
    EXPECT_TRUE(back.find("Help", R"({"orderBy":"helpId"})") == shelters);
    EXPECT_EQ(back.find("TaZhu"), seats);
    EXPECT_EQ(back.find("WorldBOSSAtt"), boss);
    const std::string fullRow = sql.value(R"(SELECT id FROM "Help" WHERE "helpId" = 3)").toString().toStdString();
    const std::string joined = jsonText({{"allPerson", playerIds(38'800) + me.id}, {"totalPerson", 1}});
    EXPECT_EQ(back.send("PATCH", "/v1/classes/Help/" + fullRow, joined).status, 200);
}

TEST_P(OldDatabase, KeepsEachPlayersLatestRowTheirMarkerAndTheirCloudSave) {
    const QString id = Caller(address(), "me").id;
    service.reset();
    store::Sql sql(database->location);
    sql.once("DROP INDEX files_owner");
    sql.once("ALTER TABLE files DROP COLUMN ordinal");
    for (const char* file : {"a", "b", "c", "d", "e", "f", "g", "orphan"}) {
        sql.run("INSERT INTO files (id, owner, name, bytes) VALUES (?, ?, 'save', ?)", {file, id, QByteArray(file)});
    }
    std::vector<QJsonObject> copies;
    for (const char* file : {"g", "f", "e", "d", "c", "a"}) copies.push_back(wholeCopy(id, file));
    copies.push_back(brokenCopy(id, "b"));
    insertRows(database->location, store::copyClass, copies);
    const QJsonObject unfit{{"userId", id}, {"maxEndlessLv", 3}, {"Lv", "high"}, {"padding", QString(4000, 'x')}};
    insertRows(database->location, store::statsClass, {statsRow(id, 9), statsRow("other", 4), unfit});
    insertRows(database->location, store::progressClass, {progressRow(id, -1), progressRow(id, 8), {}});

    Caller me(address(), "me");
    EXPECT_EQ(column(me.find("EndlessLvNew"), "maxEndlessLv"), (QJsonArray{4, 3}));
    EXPECT_EQ(me.send("PATCH", "/v1/classes/EndlessLvNew/3", jsonText(statsRow(id, 5))).status, 200);
    EXPECT_EQ(me.find("EndlessLvNew").last(), statsRow(id, 5));
    EXPECT_EQ(me.send("DELETE", "/v1/classes/TaZhuJinDu/3").status, 200);
    EXPECT_EQ(me.find("TaZhuJinDu"), QJsonArray{progressRow(id, -1)});

    EXPECT_EQ(me.send("POST", "/v1/files/save", "new").status, 200);
    EXPECT_EQ(sql.value("SELECT COUNT(*) FROM files"), store::StoredFiles::mostPerPlayer());
    EXPECT_EQ(column(me.find("Player"), "fileObjectId"), (QJsonArray{"d", "c", "a"}));
    EXPECT_EQ(me.send("GET", "/v1/files/a").body, "a");
}

TEST_P(OldDatabase, GivesEveryRowTheFirstVersion) {
    Caller me(address(), "me");
    me.create("TaZhuJinDu", progressRow(me.id));
    EXPECT_EQ(me.send("PATCH", "/v1/classes/Help/1", R"({"totalMoney":"7"})").status, 200);
    const QJsonArray shelters = me.find("Help"), progress = me.find("TaZhuJinDu");
    service.reset();
    store::Sql sql(database->location);
    for (const store::RowClass* rowClass : store::rowClasses) {
        sql.once(fmt::format(R"(ALTER TABLE "{}" DROP COLUMN version)", rowClass->name));
    }

    Caller back(address(), "me");
    EXPECT_EQ(back.find("Help"), shelters);
    EXPECT_EQ(back.find("TaZhuJinDu"), progress);
    for (const char* className : {"Help", "TaZhu", "WorldBOSSAtt", "TaZhuJinDu"}) {
        for (const QJsonValue row : back.findRows(className)) EXPECT_EQ(row["version"], 1) << className;
    }
    back.ifMatch = "1";
    EXPECT_EQ(back.send("PATCH", "/v1/classes/Help/1", R"({"totalMoney":"8"})").status, 200);
    EXPECT_EQ(back.send("PATCH", "/v1/classes/Help/1", R"({"totalMoney":"9"})").status, 412);
    EXPECT_EQ(back.findRows("Help", R"({"limit":1})").at(0)["version"], 2);
}

TEST_P(OldDatabase, KeepsItsAccountsAndTokens) {
    Caller me(address(), "Me");
    service.reset();
    store::Sql sql(database->location);
    for (const char* statement : {"DROP INDEX tokens_account", "ALTER TABLE tokens DROP COLUMN used_at",
                                  "DROP INDEX accounts_folded", "ALTER TABLE accounts DROP COLUMN folded"}) {
        sql.once(statement);
    }

    Caller again(address());
    again.token = me.token;
    EXPECT_EQ(again.find("Help").size(), 8);
    EXPECT_EQ(Caller(address()).signIn("ME", "password of ME").status, 401);
    EXPECT_EQ(Caller(address()).signIn("Me", "password of Me").status, 200);
}

}  // namespace yunjie::test
