#include <QDateTime>
#include <array>

#include "store/StoreTest.h"

namespace yunjie::test {

ON_BOTH_DATABASES(Users);

TEST_P(Users, SignInOnAnyServiceAndLogOutOnAll) {
    const store::Service second({.database = database->location});
    Caller phone(address(), "小云"), tablet(second.address(), "小云"), thief(second.address());
    EXPECT_EQ(phone.id, tablet.id);
    EXPECT_NE(phone.id, Caller(address(), "小雨").id);
    EXPECT_EQ(thief.signIn("小云", "a guess").status, 401);
    for (const QString name : {"", "a\nb"}) EXPECT_EQ(thief.signIn(name, "x").status, 400);
    EXPECT_EQ(thief.signIn("new", "").status, 400);

    thief.token = phone.token;
    EXPECT_EQ(thief.find("TaZhu").size(), 6);
    EXPECT_EQ(phone.send("DELETE", "/v1/session").status, 200);
    EXPECT_EQ(thief.send("POST", "/v1/classes/TaZhu/find", "{}").status, 401);
    EXPECT_EQ(tablet.find("TaZhu").size(), 6);
}

TEST_P(Users, LeaveNoPasswordOrTokenInTheDatabase) {
    Caller me(address(), "me");
    store::Sql sql(database->location);
    const std::string hash = sql.value("SELECT password_hash FROM accounts").toString().toStdString();
    EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
    const std::string stored = sql.value("SELECT digest FROM tokens").toString().toStdString();
    EXPECT_THAT(stored, Not(HasSubstr(me.token)));
    me.token = stored;
    EXPECT_EQ(me.send("DELETE", "/v1/session").status, 401);
}

TEST_P(Users, WhoRegisterOneNameAtOnceGetOneAccount) {
    const std::string at = address();
    std::array<int, 4> statuses;
    allAtOnce(statuses.size(),
              [&](int index) { statuses[index] = Caller(at).signIn("me", "password " + QString::number(index)).status; });
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(200, 401, 401, 401));
}

TEST_P(Users, WhoGuessAreSlowedEvenSideBySide) {
    Caller me(address(), "me");
    std::array<int, 8> statuses;
    allAtOnce(statuses.size(), [&](int index) { statuses[index] = Caller(address()).signIn("me", "guess").status; });
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(401, 401, 401, 401, 401, 429, 429, 429));
    EXPECT_EQ(me.find("TaZhu").size(), 6) << "whoever is signed in plays on";

    store::Sql sql(database->location);
    const auto waitItOut = [&] { sql.run("UPDATE accounts SET next_guess_at = 0"); };
    for (int guess = 0; guess < 3; ++guess) {
        waitItOut();
        EXPECT_EQ(me.signIn("me", "guess").status, 401);
    }
    EXPECT_GT(sql.value("SELECT next_guess_at FROM accounts").toLongLong(), QDateTime::currentMSecsSinceEpoch() + 8000);
    EXPECT_EQ(me.signIn("me", "password of me").status, 429) << "or a guesser would still learn the answer";
    waitItOut();
    EXPECT_EQ(me.signIn("me", "password of me").status, 200);
    EXPECT_EQ(me.signIn("me", "a slip").status, 401);
}

}  // namespace yunjie::test
