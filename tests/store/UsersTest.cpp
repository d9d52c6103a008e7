#include <fmt/format.h>
#include <sys/resource.h>

#include <QDateTime>
#include <array>
#include <chrono>
#include <fstream>
#include <random>

#include "platform/standins/LoginSheet.h"
#include "store/Secrets.h"
#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/support/RawConnection.h"
#include "store/support/ServiceProcess.h"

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

TEST_P(Users, AnAddressThatHasSignedInBeforeIsHeardHoweverStrangersGuess) {
    using namespace std::chrono_literals;
    BehindAProxy store(database->location);
    Caller home = store.from("203.0.113.7");
    ASSERT_EQ(home.signIn("me", "password of me").status, 200);
    const auto stranger = [&](int number) { return store.from(fmt::format("192.0.2.{}", number)); };
    for (int number = 1; number <= 6; ++number) {
        for (int guess = 0; guess < 2; ++guess) EXPECT_EQ(stranger(number).signIn("me", "guess").status, 401);
    }
    for (const char* slip : {"a slip", "another slip"}) EXPECT_EQ(home.signIn("me", slip).status, 401);
    // One guess every four minutes keeps the account's wait at its longest.
    for (int number = 7; number <= 9; ++number) {
        store.wait(240s);
        EXPECT_EQ(stranger(number).signIn("me", "guess").status, 401);
    }

    Caller elsewhere = store.from("198.51.100.20");
    for (const char* slip : {"a slip", "another slip"}) EXPECT_EQ(elsewhere.signIn("me", slip).status, 401);
    EXPECT_EQ(elsewhere.signIn("me", "password of me").status, 429) << "a new address that slips waits as a stranger";
    EXPECT_EQ(home.signIn("me", "password of me").status, 200) << "home is heard at once";

    for (int slip = 0; slip < 5; ++slip) EXPECT_EQ(home.signIn("me", "a slip").status, 401);
    EXPECT_EQ(home.signIn("me", "password of me").status, 429) << "home's own guesses are slowed";
}

#ifndef __SANITIZE_ADDRESS__
/// What a process has of address space ("VmSize:"), or of memory that it may write ("VmData:"), in bytes.
std::uint64_t memoryOf(qint64 process, const std::string& kind = "VmSize:") {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != kind;) {
    }
    std::uint64_t kibibytes = 0;
    status >> kibibytes;
    return kibibytes << 10;
}

void limitMemory(qint64 process, std::uint64_t bytes, __rlimit_resource resource = RLIMIT_AS) {
    rlimit limit{};
    ASSERT_EQ(::prlimit(static_cast<pid_t>(process), resource, nullptr, &limit), 0);
    limit.rlim_cur = bytes;
    ASSERT_EQ(::prlimit(static_cast<pid_t>(process), resource, &limit, nullptr), 0);
}

// The sanitizer's shadow memory has no room under a limit on address space.
TEST_P(Users, ShortOfMemoryAskCallersToWaitAndCountNoGuess) {
    constexpr std::uint64_t gigabyte = 1 << 30;
    ServiceProcess process(database->location, {"--trusted-proxy", "127.0.0.1"}, [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = gigabyte;
        ::setrlimit(RLIMIT_AS, &limit);
    });
    const std::string at = process.address();
    const auto from = [&](const std::string& address) {
        Caller caller(at);
        caller.forwardedFor = address;
        return caller;
    };
    Caller home = from("203.0.113.7");
    ASSERT_EQ(home.signIn("owner", "password of owner").status, 200);

    // No room for the body of a file, which is taken as soon as it begins to come. Arenas that the allocator keeps
    // grow into what they hold of address space already, so what is bounded is what may be written.
    rlimit data{};
    ::getrlimit(RLIMIT_DATA, &data);
    limitMemory(process.processId(), memoryOf(process.processId(), "VmData:") + (1 << 20), RLIMIT_DATA);
    // Refused again and again, which the log counts rather than telling each.
    constexpr int refused = 30;
    const auto refusing = std::chrono::steady_clock::now();
    for (int upload = 0; upload < refused; ++upload) {
        RawConnection firstUpload(at);
        firstUpload.write(
            fmt::format("POST /v1/files/a HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nX-Forwarded-For: 203.0.113.7\r\n"
                        "Authorization: Bearer {}\r\nContent-Length: {}\r\nExpect: 100-continue\r\n\r\n",
                        home.token, store::StoredFiles::maxBytes));
        firstUpload.waitFor("100 Continue");
        firstUpload.write("a");
        EXPECT_THAT(firstUpload.readToEnd(),
                    testing::AllOf(HasSubstr("HTTP/1.1 503 "), HasSubstr("\r\nRetry-After: ")));
    }
    const auto refusalSeconds =
        std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - refusing).count();
    limitMemory(process.processId(), data.rlim_cur, RLIMIT_DATA);

    // Uploads on many threads at once, which must leave the memory for passwords once they are over.
    std::string file(store::StoredFiles::maxBytes, 0);
    std::ranges::generate(file, std::mt19937());
    std::vector<Caller> strangers;
    for (int index = 0; index < 30; ++index) {
        Caller& stranger = strangers.emplace_back(from(fmt::format("192.0.2.{}", index + 1)));
        ASSERT_EQ(stranger.signIn(QString("stranger %1").arg(index), "password of a stranger").status, 200);
    }
    // Some are refused, or even left unanswered for a while, when the machine is busy.
    allAtOnce(strangers.size(), [&](int index) {
        for (int upload = 0; upload < 3; ++upload) {
            Caller again = from(strangers[index].forwardedFor);
            again.token = strangers[index].token;
            EXPECT_THAT(again.send("POST", "/v1/files/a", file).status, AnyOf(0, 200, 429, 503));
        }
    });
    EXPECT_LT(memoryOf(process.processId()), gigabyte / 2) << "no thread kept address space for itself";
    ASSERT_EQ(home.signIn("owner", "password of owner").status, 200);

    // Room for the service's own work, but not for Argon2's.
    limitMemory(process.processId(), memoryOf(process.processId()) + (8 << 20));
    Caller stranger = from("192.0.2.99");
    const std::pair<Caller*, QString> attempts[] = {
        {&home, "password of owner"}, {&home, "password of owner"}, {&home, "a slip"},
        {&home, "password of owner"}, {&home, "password of owner"}, {&home, "password of owner"},
        {&stranger, "guess"},         {&stranger, "guess"},         {&stranger, "guess"},
    };
    for (const auto& [caller, password] : attempts) {
        const Caller::Answer answer = caller->signIn("owner", password);
        EXPECT_EQ(answer.status, 503) << password.toStdString();
        EXPECT_FALSE(answer.retryAfter.empty());
    }
    EXPECT_EQ(from("192.0.2.100").signIn("newcomer", "password of a newcomer").status, 503);

    limitMemory(process.processId(), gigabyte);
    for (int guess = 0; guess < 3; ++guess) {
        EXPECT_EQ(stranger.signIn("owner", "guess").status, 401) << "neither the address nor the account counted";
    }
    EXPECT_EQ(home.signIn("owner", "password of owner").status, 200) << "at once";
    EXPECT_EQ(from("192.0.2.100").signIn("newcomer", "password of a newcomer").status, 200);
    EXPECT_EQ(home.send("POST", "/v1/files/a", file).status, 200) << "the store went on";
    process.terminate();
    process.finish();
    const std::string log = process.output.toStdString();
    EXPECT_THAT(log, HasSubstr(R"(a password could not be checked: for "owner" from 203.0.113.7: Argon2id could not )"
                               "run: Cannot allocate memory"));
    EXPECT_THAT(log, Not(HasSubstr(R"(a wrong password: for "owner" from 203.0.113.7)")));
    EXPECT_THAT(log, HasSubstr("short of memory: 1 requests since the last such line; the latest from 203.0.113.7"));
    std::ptrdiff_t lines = 0;
    for (std::size_t found = log.find("short of memory: "); found != std::string::npos;
         found = log.find("short of memory: ", found + 1))
        ++lines;
    EXPECT_LE(lines, refusalSeconds + 2) << "a line a second at most, for " << refused << " refusals";
}
#endif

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
