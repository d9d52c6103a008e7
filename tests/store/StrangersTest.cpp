// The service as strangers meet it: a flood of sign-ins, bodies that no game sends, and a disk that one of them would
// fill.
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QUrl>
#include <atomic>
#include <fstream>
#include <random>

#include "store/Secrets.h"
#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/Values.h"

namespace yunjie::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// yunjie-store on a free port of loopback, with the smallest stack that a process is likely to be given. It takes
/// loopback for a proxy, so that each caller can name an address of its own.
class SmallStackService : public QProcess {
public:
    explicit SmallStackService(const std::string& database) {
        setProcessChannelMode(MergedChannels);
#ifndef __SANITIZE_ADDRESS__
        setChildProcessModifier([] {
            const rlimit limit{128 << 10, 128 << 10};
            ::setrlimit(RLIMIT_STACK, &limit);
        });
#endif
        start(PROGRAM_FOLDER "/yunjie-store",
              {"--listen", "127.0.0.1:0", "--database", database.c_str(), "--trusted-proxy", "127.0.0.1"});
        for (QByteArray said; !said.contains('\n');) {
            if (!waitForReadyRead(120'000)) throw std::runtime_error("the service did not start");
            said += readLine();
            at = said.trimmed().split(' ').last().toStdString();
        }
    }
    ~SmallStackService() override {
        kill();
        waitForFinished();
    }

    double peakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", processId()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes * 1024 / 1e6;
    }

    std::string at;
};

/// Opens a connection, sends the bytes, and hangs up at once or after the answer.
void sendAndGo(int port, const std::string& bytes, bool waitsForTheAnswer) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        [[maybe_unused]] const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::array<char, 512> answer;
        if (waitsForTheAnswer) [[maybe_unused]]
            const ssize_t got = ::recv(connection, answer.data(), answer.size(), 0);
    }
    ::close(connection);
}

std::string signInOf(const QString& name, int from) {
    const std::string body = jsonText({{"name", name}, {"password", "password of a stranger"}});
    return fmt::format(
        "POST /v1/session HTTP/1.1\r\nHost: a\r\nX-Client: a:b\r\nX-Forwarded-For: 198.18.0.{}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        from, body.size(), body);
}

}  // namespace

ON_BOTH_DATABASES(Strangers);

/// 200 connections, from an address each, sign in with new names again and again. Half of them hang up at once.
TEST_P(Strangers, WhoFloodTheSignInDoNotHoldUpAPlayerWithAToken) {
#ifdef __SANITIZE_ADDRESS__
    constexpr auto longestAnswer = 3s;
#else
    constexpr auto longestAnswer = 1s;
#endif
    SmallStackService service(database->location);
    const int port = QUrl(QString::fromStdString(service.at)).port();
    Caller player(service.at, "player");
    const std::string deep =
        R"({"name":"a","password":"b","c":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    EXPECT_EQ(Caller(service.at).send("POST", "/v1/session", deep).status, 400) << "parsed without recursion";

    std::atomic<bool> flooding = true;
    std::atomic<int> sent = 0;
    std::vector<std::jthread> crowd;
    for (int connection = 0; connection < 200; ++connection) {
        crowd.emplace_back([&, connection] {
            while (flooding) {
                sendAndGo(port, signInOf(store::newId(), connection), connection % 2 == 0);
                ++sent;
                std::this_thread::sleep_for(50ms);
            }
        });
    }
    auto slowest = Clock::duration::zero();
    for (const auto end = Clock::now() + 5s; Clock::now() < end;) {
        const auto start = Clock::now();
        EXPECT_EQ(player.send("POST", "/v1/classes/Help/find", "{}").status, 200);
        slowest = std::max(slowest, Clock::now() - start);
        std::this_thread::sleep_for(50ms);
    }
    flooding = false;
    crowd.clear();
    const auto start = Clock::now();
    EXPECT_EQ(player.send("POST", "/v1/classes/Help/find", "{}").status, 200);
    const auto afterwards = Clock::now() - start;

    RecordProperty("sign-ins", sent);
    RecordProperty("slowest", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    EXPECT_GT(sent, 1500);
    EXPECT_LT(slowest, longestAnswer);
    EXPECT_LT(afterwards, longestAnswer);
    EXPECT_LE(store::Sql(database->location).value("SELECT COUNT(*) FROM accounts").toInt(), 200 * 100 + 1)
        << "each address registers at a pace";
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(service.peakMegabytes(), 200);
#endif
    EXPECT_EQ(service.state(), QProcess::Running);
}

TEST_P(Strangers, CannotMakeTheStorePassItsCapAndThoseThereGoOnWriting) {
    const auto sizeOf = [&] {
        store::Sql sql(database->location);
        return sql.value(std::string(sql.dialect.size)).toULongLong();
    };
    store::Database(database->location, 0).write([](store::Sql& sql) { store::setUpDatabase(sql, 1000); });
    const std::uint64_t cap = sizeOf() + (24 << 20);
    const store::Service service({.database = database->location, .mostBytes = cap});
    Caller player(service.address(), "player");
    const std::string row = player.create("TaZhuJinDu", progressRow(player.id, 1));

    // Random, so that no database can make it smaller.
    std::string file(store::StoredFiles::maxBytes, 0);
    std::ranges::generate(file, std::mt19937());
    int stored = 0;
    bool full = false;
    for (int account = 0; !full && account < 100; ++account) {
        Caller stranger(service.address());
        const int signedIn = stranger.signIn(QString("stranger %1").arg(account), "password of a stranger").status;
        full = signedIn == 507;
        ASSERT_TRUE(full || signedIn == 200) << signedIn;
        for (int upload = 0; !full && upload < store::StoredFiles::mostPerPlayer(); ++upload) {
            const int status = stranger.send("POST", "/v1/files/a", file).status;
            full = status == 507;
            stored += status == 200;
        }
    }
    EXPECT_GT(stored, 3);
    EXPECT_TRUE(full);
    // What the database adds for each file is counted only when it is measured again.
    EXPECT_LE(sizeOf(), cap + (1 << 20));
    EXPECT_EQ(Caller(service.address()).signIn("newcomer", "password of a newcomer").status, 507);
    EXPECT_EQ(player.send("POST", "/v1/files/a", "save").status, 507);
    EXPECT_EQ(player.send("PATCH", row, jsonText({{"JinDu", 2}})).status, 200);
    EXPECT_EQ(Caller(service.address()).signIn("player", "password of player").status, 200);
}

TEST(Scans, WaitForEachOtherAndForNobodyElse) {
    const TestDatabase database(Backend::SQLite);
    store::Database shared(database.location, 4);
    std::atomic<int> scanning = 0, mostAtOnce = 0;
    {
        std::vector<std::jthread> scans;
        for (int count = 0; count < 4; ++count) {
            scans.emplace_back([&] {
                shared.read(
                    [&](store::Sql&) {
                        mostAtOnce = std::max(mostAtOnce.load(), ++scanning);
                        std::this_thread::sleep_for(1s);
                        return --scanning;
                    },
                    store::Database::Size::scan);
            });
        }
        std::this_thread::sleep_for(100ms);
        const auto start = Clock::now();
        shared.read([](store::Sql& sql) { return sql.value("SELECT 1"); });
        EXPECT_LT(Clock::now() - start, 500ms);
    }
    EXPECT_EQ(mostAtOnce, 1);
}

TEST(Json, IsRefusedBeyondTheDepthThatTheStoreKeeps) {
    const auto nested = [](int depth) {
        return QByteArray("{\"a\":") + QByteArray(depth - 1, '[') + "1" + QByteArray(depth - 1, ']') + "}";
    };
    EXPECT_NO_THROW(store::parseObject(nested(16)));
    EXPECT_THROW(store::parseObject(nested(17)), store::Refusal);
    EXPECT_NO_THROW(store::parseObject(R"({"a":"[[[[[[[[[[[[[[[[[[\"[[[[[["})")) << "brackets in a text do not count";
}

}  // namespace yunjie::test
