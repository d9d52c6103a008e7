// What each player may change of the rows that all of them share: their own part, and where the game lets one player
// act on another, just that.
#include "store/Operator.h"
#include "store/Parts.h"
#include "store/StoreTest.h"

namespace yunjie::test {
namespace {

struct Change {
    Caller* by;
    QJsonObject body;
    int status;
};

/// Sends each change in turn, and expects its status and, for a refusal, a reason.
void expectEach(const std::string& row, std::initializer_list<Change> changes) {
    for (const auto& [by, body, status] : changes) {
        const Caller::Answer answer = by->send("PATCH", row, jsonText(body));
        EXPECT_EQ(answer.status, status) << jsonText(body);
        if (status != 200) {
            EXPECT_TRUE(answer["error"].isString()) << answer.body;
        }
    }
}

QJsonObject holding(const QString& userId, qint64 each, qint64 soulDamage) {
    return {{"userId", userId}, {"userName", "云"},        {"STR", each}, {"AGI", each}, {"CONnew", each},
            {"INT", each},      {"LingHunDmg", soulDamage}};
}

QJsonObject vacant(int seat) { return store::vacantSeat(seat); }

std::string seatRow(int seat) { return "/v1/classes/TaZhu/" + std::to_string(seat); }

}  // namespace

ON_BOTH_DATABASES(SharedRows);

TEST_P(SharedRows, ShelterMembersComeAndGoThemselvesAndItsTotalsOnlyGrow) {
    Caller ann(address(), "ann"), bob(address(), "bob"), me(address(), "me");
    const std::string shelter = "/v1/classes/Help/1";
    const auto members = [](std::initializer_list<QString> ids, int count) {
        return QJsonObject{{"allPerson", QJsonArray::fromStringList(ids)}, {"totalPerson", count}};
    };
    expectEach(shelter, {
                            {&ann, members({ann.id}, 1), 200},
                            {&bob, members({ann.id, bob.id}, 2), 200},
                            // Whoever else writes the list may only add or remove themselves.
                            {&me, members({}, 0), 403},
                            {&me, members({ann.id}, 1), 403},
                            {&me, members({ann.id, bob.id, me.id, "victim"}, 4), 403},
                            {&me, members({bob.id, me.id}, 2), 403},
                            {&me, members({ann.id, bob.id, me.id, me.id}, 4), 403},
                            {&me, members({ann.id, bob.id, me.id}, 2), 403},
                            {&me, members({ann.id, bob.id, me.id}, 9), 403},
                            {&me, {{"totalPerson", 3}}, 403},
                            {&me, members({ann.id, bob.id, me.id}, 3), 200},
                            {&ann, members({bob.id, me.id}, 2), 200},
                            // The totals grow with each strengthening, and the level follows them.
                            {&me, {{"totalMoney", "100000000"}, {"totalDiamond", "1000000"}, {"helpLv", 1}}, 200},
                            {&me, {{"totalMoney", "99999999"}}, 403},
                            {&me, {{"totalDiamond", "0"}}, 403},
                            {&me, {{"helpLv", 0}}, 403},
                            {&me, {{"helpLv", 4}}, 403},
                            {&me, {{"totalMoney", "1000000000"}, {"helpLv", 2}}, 403},
                            {&me, {{"totalMoney", "1000000000"}, {"totalDiamond", "10000000"}, {"helpLv", 2}}, 200},
                            {&me, {{"top1", "me"}}, 403},
                            {&me, {{"allPersonName", QJsonArray{"me"}}}, 403},
                        });
    QJsonObject expected = me.find("Help", R"({"where":{"field":"helpId","equalTo":1}})")[0].toObject();
    EXPECT_EQ(expected["allPerson"], (QJsonArray{bob.id, me.id}));
    EXPECT_EQ(expected["totalPerson"], 2);
    EXPECT_EQ(expected["totalMoney"], "1000000000");
    EXPECT_EQ(expected["helpLv"], 2);

    // A level that was set by hand above what the totals reach goes back to theirs at the next strengthening.
    expected["helpLv"] = 4;
    store::Sql sql(database->location);
    store::Rows(sql, store::shelterClass).replace(1, expected);
    expectEach(shelter, {{&me, {{"totalMoney", "1001000000"}, {"totalDiamond", "10010000"}, {"helpLv", 2}}, 200}});
}

TEST_P(SharedRows, TheBossOnlyLosesHpAndIsKilledByWhoeverBringsItToZero) {
    Caller me(address(), "me"), other(address(), "other");
    const std::string boss = "/v1/classes/WorldBOSSAtt/1";
    expectEach(boss, {
                         {&me, {{"HP", "9999999998000"}}, 200},
                         {&me, {{"HP", "9999999998000"}}, 200},
                         {&other, {{"HP", "9999999999999"}}, 403},
                         {&other, {{"HP", "-1"}}, 403},
                         {&other, {{"maxHP", 1}}, 403},
                         {&other, {{"killPlayer", other.id}}, 403},
                         {&other, {{"HP", "0"}, {"killPlayer", me.id}}, 403},
                         {&other, {{"HP", "0"}, {"killPlayer", other.id}}, 200},
                         {&me, {{"HP", "0"}, {"killPlayer", me.id}}, 403},
                         {&me, {{"HP", "0"}}, 200},
                     });
    EXPECT_EQ(me.find("WorldBOSSAtt")[0].toObject()["killPlayer"], other.id);

    store::Database direct(database->location, 0);
    direct.write([](store::Sql& sql) { store::restoreBoss(sql, 500); });
    expectEach(boss, {{&me, {{"HP", "0"}, {"killPlayer", me.id}}, 200}});
}

TEST_P(SharedRows, ASeatGoesToItsHolderToWhoeverMatchesThemAndToTheWinnerOfTheRace) {
    Caller guard(address(), "guard"), rival(address(), "rival"), master(address(), "master");
    const std::string progress = master.create("TaZhuJinDu", progressRow(master.id, 92));
    expectEach(seatRow(3), {
                               {&guard, holding(guard.id, 3'000'000, 6000), 200},
                               // An application measures the player against whoever holds the seat.
                               {&rival, holding(rival.id, 2'999'999, 6000), 403},
                               {&rival, holding(rival.id, 3'000'000, 5999), 403},
                               {&rival, vacant(3), 403},
                               {&rival, holding("victim", 9'000'000, 9000), 403},
                               {&rival, holding(rival.id, 3'000'000, 6000), 200},
                               {&guard, holding(guard.id, 3'000'000, 6000), 200},
                               // The holder may write the seat as it likes, and give it up.
                               {&guard, holding(guard.id, 1, 1), 200},
                               {&guard, {{"userId", "1"}}, 403},
                               {&guard, vacant(3), 200},
                               {&rival, vacant(3), 200},
                           });
    expectEach(seatRow(6), {
                               {&master, holding(master.id, 1, 1), 403},
                               {&rival, vacant(6), 200},
                           });
    master.send("PATCH", progress, jsonText(progressRow(master.id, 93)));
    expectEach(seatRow(6), {
                               {&master, holding(master.id, 1, 1), 200},
                               {&rival, vacant(6), 403},
                               {&rival, holding(rival.id, 9'000'000, 9000), 403},
                           });
    // The master dismisses guards, and resets the seats with the master's own last.
    expectEach(seatRow(2), {
                               {&rival, holding(rival.id, 9'000'000, 9000), 200},
                               {&guard, vacant(2), 403},
                               {&master, holding(guard.id, 9'000'000, 9000), 403},
                               {&master, vacant(2), 200},
                               {&rival, holding(rival.id, 9'000'000, 9000), 200},
                           });
    expectEach(seatRow(1), {{&guard, holding(guard.id, 9'000'000, 9000), 200}});
    expectEach(seatRow(1), {{&master, vacant(1), 200}});
    expectEach(seatRow(6), {{&master, vacant(6), 200}});
    expectEach(seatRow(2), {{&master, vacant(2), 403}});
    EXPECT_EQ(column(master.find("TaZhu"), "userId"), (QJsonArray{"1", rival.id, "1", "1", "1", "1"}));
}

TEST_P(SharedRows, AnotherPlayersProgressIsClearedOnlyByTheTowerMaster) {
    Caller winner(address(), "winner"), rival(address(), "rival");
    const std::string won = winner.create("TaZhuJinDu", progressRow(winner.id, 95));
    const std::string lost = rival.create("TaZhuJinDu", progressRow(rival.id, 50));
    EXPECT_EQ(winner.send("DELETE", lost).status, 403);
    EXPECT_EQ(winner.send("PATCH", lost, jsonText(progressRow(winner.id, 1))).status, 403);
    EXPECT_EQ(winner.send("PATCH", seatRow(6), jsonText(holding(winner.id, 1, 1))).status, 200);
    EXPECT_EQ(rival.send("DELETE", won).status, 403);
    EXPECT_EQ(winner.send("DELETE", lost).status, 200);
    EXPECT_EQ(winner.send("DELETE", won).status, 200);
    EXPECT_TRUE(rival.find("TaZhuJinDu").isEmpty());

    const std::string again = rival.create("TaZhuJinDu", progressRow(rival.id, 5));
    EXPECT_EQ(rival.send("DELETE", again).status, 200) << "each player's own is theirs to remove";
}

}  // namespace yunjie::test
