// The service as strangers meet it: a flood of sign-ins, bodies that no game sends, and a disk that one of them would
// fill.
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QUrl>
#include <atomic>
#include <fstream>
#include <future>
#include <random>

#include "store/Secrets.h"
#include "store/StoreTest.h"
#include "store/StoredFiles.h"
#include "store/Values.h"
#include "store/support/SignInFlood.h"

namespace yunjie::test {
namespace {

using namespace std::chrono_literals;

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
            if (!waitForReadyRead(-1)) throw std::runtime_error("the service did not start");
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

}  // namespace

ON_BOTH_DATABASES(Strangers);

/// How long the player waits meanwhile is a figure of the benchmark.
TEST_P(Strangers, WhoFloodTheSignInDoNotHoldUpAPlayerWithAToken) {
    SmallStackService service(database->location);
    const int port = QUrl(QString::fromStdString(service.at)).port();
    Caller player(service.at, "player");
    const std::string deep =
        R"({"name":"a","password":"b","c":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    EXPECT_EQ(Caller(service.at).send("POST", "/v1/session", deep).status, 400) << "parsed without recursion";

    SignInFlood flood(port);
    // For as many sign-ins as would make a player wait behind them, if they could.
    int calls = 0;
    for (; flood.sent() < 1500 || calls < 20; ++calls) {
        EXPECT_EQ(player.send("POST", "/v1/classes/Help/find", "{}").status, 200);
        std::this_thread::sleep_for(50ms);
    }
    flood.stop();
    EXPECT_EQ(player.send("POST", "/v1/classes/Help/find", "{}").status, 200);

    RecordProperty("sign-ins", flood.sent());
    RecordProperty("calls", calls);
    EXPECT_LE(store::Sql(database->location).value("SELECT COUNT(*) FROM accounts").toInt(), 200 * 100 + 1)
        << "each address registers at a pace";
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(service.peakMegabytes(), 200);
#endif
    EXPECT_EQ(service.state(), QProcess::Running);
}

TEST_P(Strangers, CannotMakeTheStorePassItsBoundAndThoseThereGoOnWriting) {
    // Random, so that no database can make it smaller.
    std::string file(store::StoredFiles::maxBytes, 0);
    std::ranges::generate(file, std::mt19937());
    const std::uint64_t room = 24 << 20, free = 32 << 20;

    // A cap, and the usual bound on a disk that has little free, which the store fills as it grows.
    const struct {
        const char* bound;
        bool capped;
    } cases[] = {{"a cap", true}, {"half the room on the disk", false}};
    for (const auto& [bound, capped] : cases) {
        SCOPED_TRACE(bound);
        const TestDatabase each(GetParam());
        const auto sizeOf = [&]() -> std::uint64_t {
            store::Sql sql(each.location);
            return sql.value(std::string(sql.dialect.size)).toULongLong();
        };
        store::Database(each.location, 0).write([](store::Sql& sql) { store::setUpDatabase(sql, 1000); });
        const std::uint64_t initial = sizeOf(), cap = initial + room;
        // The store measures itself at least once a second; a clock that stands still measures it only as the store
        // chooses, however fast the machine is.
        store::Service::Options options{.database = each.location,
                                        .timeout = patience,
                                        .clock = [start = store::Strangers::Clock::now()] { return start; }};
        if (capped) {
            options.mostBytes = cap;
        } else {
            options.freeSpace = [&] { return std::optional(free + initial - std::min(sizeOf(), free + initial)); };
        }
        const store::Service service(options);
        Caller player(service.address(), "player");
        const std::string row = player.create("TaZhuJinDu", progressRow(player.id, 1));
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
        EXPECT_GT(stored, 1);
        EXPECT_TRUE(full);
        // What the database adds for each file is counted only when it is measured again.
        const std::uint64_t size = sizeOf();
        EXPECT_LE(size, capped ? cap + (1 << 20) : (initial + free) / 2 + (1 << 20));
        EXPECT_EQ(Caller(service.address()).signIn("newcomer", "password of a newcomer").status, 507);
        EXPECT_EQ(player.send("POST", "/v1/files/a", "save").status, 507);
        EXPECT_EQ(player.send("PATCH", row, jsonText({{"JinDu", 2}})).status, 200);
        EXPECT_EQ(Caller(service.address()).signIn("player", "password of player").status, 200);
    }
}

TEST_P(Strangers, WhoMakeAccountsFromOneAddressHoldNoMoreThanItsShare) {
    const store::Service service({.database = database->location,
                                  .timeout = patience,
                                  .trustedProxies = {"127.0.0.1"},
                                  .mostBytesPerAddress = (8 << 20) + (512 << 10)});
    const auto from = [&](const std::string& address, const QString& name) {
        Caller caller(service.address());
        caller.forwardedFor = address;
        EXPECT_EQ(caller.signIn(name, "password of " + name).status, 200);
        return caller;
    };
    std::string file(1 << 20, 0);
    std::ranges::generate(file, std::mt19937());
    const auto upload = [&](Caller& caller) { return caller.send("POST", "/v1/files/a", file).status; };

    Caller first = from("192.0.2.1", "first"), second = from("192.0.2.1", "second");
    for (int count = 0; count < store::StoredFiles::mostPerPlayer(); ++count) ASSERT_EQ(upload(first), 200);
    for (int count = 0; count < 3; ++count) ASSERT_EQ(upload(second), 200);
    EXPECT_EQ(upload(second), 507) << "the address's accounts hold 8 MiB";
    EXPECT_EQ(upload(first), 200) << "one whose files are all there gives up the oldest";
    second.forwardedFor = "198.51.100.1";
    EXPECT_EQ(upload(second), 507) << "an account counts for the address that made it";
    Caller third = from("192.0.2.1", "third");
    EXPECT_EQ(upload(third), 507);
    Caller other = from("192.0.2.2", "other");
    EXPECT_EQ(upload(other), 200);
}

TEST(Scans, WaitForEachOtherAndForNobodyElse) {
    const TestDatabase database(Backend::SQLite);
    store::Database shared(database.location, 4);
    std::atomic<int> scanning = 0, mostAtOnce = 0, started = 0;
    std::promise<void> readDone;
    const std::shared_future<void> letGo = readDone.get_future().share();
    {
        std::vector<std::jthread> scans;
        for (int count = 0; count < 4; ++count) {
            scans.emplace_back([&] {
                shared.read(
                    [&](store::Sql&) {
                        mostAtOnce = std::max(mostAtOnce.load(), ++scanning);
                        ++started;
                        started.notify_all();
                        // Until the short read is done: if it waited for the scans, neither would end.
                        letGo.wait();
                        return --scanning;
                    },
                    store::Database::Size::scan);
            });
        }
        started.wait(0);
        shared.read([](store::Sql& sql) { return sql.value("SELECT 1"); });
        EXPECT_EQ(started, 1) << "the other scans wait for the first";
        readDone.set_value();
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
