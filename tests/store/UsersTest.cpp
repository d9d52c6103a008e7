#include <QDateTime>
#include <array>

#include "platform/standins/LoginSheet.h"
#include "store/Secrets.h"
#include "store/StoreTest.h"

namespace yunjie::test {

ON_BOTH_DATABASES(Users);

TEST_P(Users, SignInOnAnyServiceAndLogOutOnAll) {
    const store::Service second({.database = database->location, .timeout = patience});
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
    allAtOnce(statuses.size(), [&](int index) {
        statuses[index] = Caller(at).signIn("me", "password " + QString::number(index)).status;
    });
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(200, 401, 401, 401));
}

/// A service behind a proxy on loopback, so that each caller can come from an address of its own. Its clock for those
/// addresses moves only when the test moves it.
struct BehindAProxy {
    explicit BehindAProxy(const std::string& database)
        : location(database),
          service({.database = database, .timeout = patience, .trustedProxies = {"127.0.0.1"}, .clock = [this] {
                       return now.load();
                   }}) {}

    Caller from(const std::string& address) {
        Caller caller(service.address());
        caller.forwardedFor = "198.51.100.9, " + address;
        return caller;
    }

    /// The accounts' own waits are on the wall clock, and so are waited out at once.
    void wait(std::chrono::seconds time) {
        now = now.load() + time;
        store::Sql(location).run("UPDATE accounts SET next_guess_at = 0");
    }

    const std::string location;
    std::atomic<store::Strangers::Clock::time_point> now = store::Strangers::Clock::now();
    store::Service service;
};

TEST_P(Users, WhoGuessAreSlowedEvenSideBySideButTheOwnerIsNot) {
    using namespace std::chrono_literals;
    BehindAProxy store(database->location);
    Caller me = store.from("192.0.2.1");
    ASSERT_EQ(me.signIn("me", "password of me").status, 200);
    std::array<int, 8> statuses;
    allAtOnce(statuses.size(),
              [&](int index) { statuses[index] = store.from("192.0.2.2").signIn("me", "guess").status; });
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(401, 401, 401, 401, 401, 429, 429, 429));
    EXPECT_EQ(me.find("TaZhu").size(), 6) << "whoever is signed in plays on";

    Caller guesser = store.from("192.0.2.2");
    for (int guess = 0; guess < 3; ++guess) {
        store.wait(300s);
        EXPECT_EQ(guesser.signIn("me", "guess").status, 401);
    }
    store.wait(15s);
    EXPECT_EQ(guesser.signIn("me", "guess").status, 429) << "the ninth guess waits 16 seconds";
    EXPECT_EQ(store.from("192.0.2.4").signIn("me", "guess").status, 401) << "another address has guesses of its own";
    EXPECT_EQ(guesser.signIn("me", "password of me").status, 429) << "or a guesser would still learn the answer";
    EXPECT_EQ(me.signIn("me", "password of me").status, 200) << "the owner comes from another address";
    EXPECT_EQ(store.from("192.0.2.3").signIn("me", "password of me").status, 200) << "and may come from a new one";
    store.wait(1s);
    EXPECT_EQ(guesser.signIn("me", "password of me").status, 200);
    EXPECT_EQ(guesser.signIn("me", "a slip").status, 401);

    // Guesses at many accounts fill the address's own allowance.
    Caller stranger = store.from("2001:db8:1:2::5");
    for (int account = 0; account < 20; ++account) {
        const QString name = QString("player %1").arg(account);
        ASSERT_EQ(Caller(store.service.address()).signIn(name, "password of player").status, 200);
        EXPECT_EQ(stranger.signIn(name, "guess").status, 401);
    }
    EXPECT_EQ(store.from("2001:db8:1:2:ffff::1").signIn("me", "password of me").status, 429) << "the same /64";
    EXPECT_EQ(store.from("2001:db8:1:3::5").signIn("me", "password of me").status, 200);
    store.wait(60s);
    EXPECT_EQ(stranger.signIn("me", "guess").status, 401);
}

TEST_P(Users, WhoGuessesTenTimesASecondDoesNotKeepTheOwnerOut) {
    const store::Service service(
        {.database = database->location, .timeout = patience, .trustedProxies = {"127.0.0.1"}});
    Caller(service.address(), "me");
    std::atomic<int> guesses = 0;
    std::jthread stranger([&](const std::stop_token& stop) {
        Caller guesser(service.address());
        guesser.forwardedFor = "192.0.2.66";
        for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested(); ++guesses) {
            guesser.signIn("me", "guess");
            std::this_thread::sleep_until(next += std::chrono::milliseconds(100));
        }
    });
    while (guesses < 20) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Caller owner(service.address());
    owner.forwardedFor = "203.0.113.7";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(owner.signIn("me", "password of me").status, 200);
    const auto waited = std::chrono::steady_clock::now() - start;
    RecordProperty("owner's wait in ms", static_cast<int>(waited / std::chrono::milliseconds(1)));
}

TEST_P(Users, RegisterAtAPaceForEachAddress) {
    using namespace std::chrono_literals;
    BehindAProxy store(database->location);
    Caller crowd = store.from("192.0.2.10");
    for (int account = 0; account < 100; ++account) {
        ASSERT_EQ(crowd.signIn(QString("guest %1").arg(account), "password of a guest").status, 200);
    }
    EXPECT_EQ(crowd.signIn("one more", "password of a guest").status, 429);
    EXPECT_EQ(crowd.signIn("guest 3", "password of a guest").status, 200) << "who is there signs in";
    EXPECT_EQ(store.from("192.0.2.11").signIn("one more", "password of a guest").status, 200);
    store.wait(36s);
    EXPECT_EQ(crowd.signIn("one more again", "password of a guest").status, 200);
}

TEST_P(Users, TakeNoNameThatHidesWhatItIsOrLooksLikeAnother) {
    Caller me(address(), "Me");
    for (const QString name : {"", " ", "　 ", " Me2", "a\u200Bb", "\u202Eab", "a\u2066b", "\u3164", "\u0301a",
                               "a\u00ADb", "me", "ＭＥ", "a\nb"}) {
        EXPECT_THAT(Caller(address()).signIn(name, "a long password").status, AnyOf(400, 401)) << name.toStdString();
    }
    EXPECT_EQ(Caller(address()).signIn("mé", "a long password").status, 200);
    EXPECT_EQ(Caller(address()).signIn("m\u0065\u0301", "a long password").status, 401) << "mé, decomposed";
    for (const QString name : {"小 云", "云🙂", "a·b"}) {
        EXPECT_EQ(Caller(address()).signIn(name, "a long password").status, 200) << name.toStdString();
    }
    // As short as the login sheet tells a new player that it may be, and no shorter.
    const QString shortest(LoginSheet::shortestPassword, 'x');
    EXPECT_EQ(Caller(address()).signIn("short", shortest.chopped(1)).status, 400);
    EXPECT_EQ(Caller(address()).signIn("short", QString::fromUtf16(u"\xD800") + shortest).status, 400);
    EXPECT_EQ(Caller(address()).signIn("short", shortest).status, 200);

    // What an earlier version let in goes on working.
    store::Sql sql(database->location);
    for (const QString name : {"old\u200B", "OLD"}) {
        sql.run("INSERT INTO accounts (id, name, folded, password_hash) VALUES (?, ?, 'old', ?)",
                {store::newId(), name, store::hashPassword("x")});
        EXPECT_EQ(Caller(address()).signIn(name, "x").status, 200) << name.toStdString();
    }
}

TEST_P(Users, HoldAHandfulOfTokensThatLastWhileTheyAreUsed) {
    std::vector<Caller> devices;
    for (int device = 0; device < 7; ++device) devices.emplace_back(address(), "me");
    std::vector<int> statuses;
    for (Caller& device : devices) statuses.push_back(device.send("POST", "/v1/classes/TaZhu/find", "{}").status);
    EXPECT_EQ(statuses, (std::vector{401, 401, 200, 200, 200, 200, 200}));

    store::Sql sql(database->location);
    const qint64 day = 24 * 3600 * 1000, now = QDateTime::currentMSecsSinceEpoch();
    const auto setBack = [&](const Caller& device, qint64 days) {
        sql.run("UPDATE tokens SET used_at = ? WHERE digest = ?", {now - days * day, store::digestOf(device.token)});
    };
    setBack(devices[2], 29);
    setBack(devices[3], 31);
    EXPECT_EQ(devices[2].find("TaZhu").size(), 6);
    EXPECT_EQ(devices[3].send("POST", "/v1/classes/TaZhu/find", "{}").status, 401);
    setBack(devices[2], 29);
    EXPECT_EQ(devices[2].find("TaZhu").size(), 6) << "its use a moment ago renewed it";
    EXPECT_EQ(sql.value("SELECT COUNT(*) FROM tokens"), 4);
}

}  // namespace yunjie::test
