#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include "store/Holdings.h"
#include "store/Log.h"
#include "store/Service.h"

namespace {

using namespace yunjie::store;

constexpr auto description = R"(The store service of 云阶守望; see docs/store.md.

Without a command it serves. The commands act on the database, whether or not a service is running. PLAYER is
id:ID or name:NAME, or either alone where no other account has it as the other.
  restore-boss          brings the world boss back to its full HP
  ban PLAYER            adds a "Ban" row for the player
  mark-stats PLAYER     sets "maxEndlessLv" of the player's stats row to -1
  mark-progress PLAYER  sets "JinDu" of the player's progress row to -1
  revoke PLAYER         signs the player out on every device
  remove PLAYER         removes the account with its tokens, rows and files, and gives up its seat
  holders [--top N]     lists the accounts that hold the most in files, with the address that made each)";

const std::map<QString, Marker> markerCommands{
    {"ban", Marker::banRow}, {"mark-stats", Marker::statsRow}, {"mark-progress", Marker::progressRow}};

std::string named(const Account& account) {
    return fmt::format("{:?} (id {})", account.name.toStdString(), account.id.toStdString());
}

/// Says what was done, and logs it.
void report(const std::string& done) {
    fmt::print("{}\n", done);
    std::fflush(stdout);
    logLine("operator", done);
}

void listHolders(Database& database, int count) {
    // The operator's database has no readers of its own.
    const std::vector<Holder> holders = database.write([&](Sql& sql) { return topHolders(sql, count); });
    for (const Holder& holder : holders) {
        const std::string madeFrom =
            holder.madeFrom.isEmpty() ? "an address that was not kept" : holder.madeFrom.toStdString();
        fmt::print("{} bytes in {} {}: {}, made from {}\n", holder.bytes, holder.files,
                   holder.files == 1 ? "file" : "files", named({holder.id, holder.name}), madeFrom);
    }
    report(fmt::format("holders: listed the {} accounts that hold the most", holders.size()));
}

void operate(const QStringList& words, const std::string& location, std::optional<qint64> bossHp, int top) {
    const QString command = words.value(0);
    const bool restores = words == QStringList{"restore-boss"}, lists = words == QStringList{"holders"};
    const bool onAPlayer =
        words.size() == 2 && (markerCommands.contains(command) || command == "revoke" || command == "remove");
    if (!restores && !lists && !onAPlayer) throw std::runtime_error("there is no such command; try --help");
    if (!isPostgres(location) && !std::filesystem::exists(location))
        throw std::runtime_error("there is no such database");
    Database database(location, 0);
    database.write([&](Sql& sql) { setUpDatabase(sql, bossHp.value_or(usualBossHp)); });
    if (restores) {
        database.write([&](Sql& sql) { restoreBoss(sql, bossHp); });
        return report("restore-boss: the world boss has its full HP");
    }
    if (lists) return listHolders(database, top);
    const Account player = database.write([&](Sql& sql) { return findAccount(sql, words[1]); });
    if (markerCommands.contains(command)) {
        writeMarker(database, markerCommands.at(command), player);
        return report(fmt::format("{}: marked {}", command.toStdString(), named(player)));
    }
    if (command == "revoke") {
        const int count = database.write([&](Sql& sql) { return revokeTokens(sql, player); });
        return report(fmt::format("revoke: signed {} out of {} devices", named(player), count));
    }
    database.write([&](Sql& sql) { removeAccount(sql, player); });
    report(fmt::format("remove: removed {} with its rows and files", named(player)));
}

/// A number of bytes, which may end in K, M, G or T for powers of 1024.
std::uint64_t sizeIn(const QString& text) {
    const QString units = "KMGT";
    const qsizetype unit = text.isEmpty() ? -1 : units.indexOf(text.back().toUpper());
    bool isNumber = false;
    const std::uint64_t number = (unit < 0 ? text : text.chopped(1)).toULongLong(&isNumber);
    if (!isNumber || number == 0 || (unit >= 0 && number >> (64 - 10 * (unit + 1)) != 0))
        throw std::runtime_error("--size-cap takes a size such as 20G");
    return number << (10 * (unit + 1));
}

void serve(Service::Options options, const QString& hostAndPort) {
    const QUrl listen("//" + hostAndPort);
    if (!listen.isValid() || listen.port() < 0) throw std::runtime_error("--listen takes HOST:PORT");
    if (!listen.host().isEmpty()) options.host = listen.host().toStdString();
    options.port = listen.port();

    // Blocked before any thread is made, so that they all leave these signals to this one.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int number : {SIGINT, SIGTERM}) sigaddset(&endings, number);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Left to itself, the allocator would raise this threshold, and then keep large bodies' memory for each thread.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // Which also keeps the threshold for giving back the free top of a heap at 128 KiB, less than what a few answers
    // take between them: every thread's processor would then drop its view of the memory after nearly every call.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    // And it would give each of the many threads an arena of its own, each of which keeps 64 MiB of address space for
    // good. Under a limit on that space, Argon2 could then no longer have its memory, and nobody could sign in: there
    // two arenas do. Without one, there is an arena for each processor, since threads that share one wait for it.
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        mallopt(M_ARENA_MAX, 2);
    } else {
        mallopt(M_ARENA_MAX, static_cast<int>(std::max(std::thread::hardware_concurrency(), 2U)));
    }

    const Service service(options);
    fmt::print("listening on {}\n", service.address());
    std::fflush(stdout);
    logLine("started",
            fmt::format("listening on {}{}{}", service.address(), options.trustedProxies.empty() ? "" : ", behind ",
                        fmt::join(options.trustedProxies, ", ")));
    int received = 0;
    sigwait(&endings, &received);
}

/// A log that is closed, full or no longer read must not end the service, nor lend its descriptor to a connection.
void guardAgainstBrokenLog() {
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(standard, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
    }
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logLine("Qt", message.toStdString()); });
}

void run(const QCoreApplication& application) {
    const QCommandLineOption database("database", "An SQLite file, or postgresql://USER@HOST/NAME.", "WHERE");
    const QCommandLineOption listen("listen", "Where to listen; port 0 takes a free one. Default: 127.0.0.1:8640.",
                                    "HOST:PORT", "127.0.0.1:8640");
    const QCommandLineOption bossHp(
        "boss-hp", QString("The boss's maximum HP, for a new database or restore-boss. Default: %1.").arg(usualBossHp),
        "N");
    const QCommandLineOption client("client", "Serve only games with this client id and token.", "ID:TOKEN");
    const QCommandLineOption proxy("trusted-proxy", "A proxy whose X-Forwarded-For names the caller; may be repeated.",
                                   "ADDRESS");
    const QCommandLineOption cap("size-cap",
                                 "Past this size, take no new account and no new file, as in 20G. Default: half of "
                                 "the room on an SQLite file's disk, what the store takes and what is free; 20G on "
                                 "PostgreSQL. The accounts made from one address hold at most 256M of files.",
                                 "SIZE");
    const QCommandLineOption peerLimit(
        "peer-limit", "How many seconds a peer may be silent, or take over a request. Default: 5.", "SECONDS", "5");
    const QCommandLineOption top("top", "How many accounts holders lists. Default: 20.", "N", "20");
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions({database, listen, bossHp, client, proxy, cap, peerLimit, top});
    parser.addPositionalArgument("command", "One of the commands above.", "[command]");
    parser.process(application);

    const std::string location = parser.value(database).toStdString();
    if (location.empty()) throw std::runtime_error("--database is needed; try --help");
    const auto maxHp = parser.isSet(bossHp) ? std::optional(parser.value(bossHp).toLongLong()) : std::nullopt;
    if (maxHp && *maxHp < 1) throw std::runtime_error("--boss-hp takes a whole number above 0");

    bool isCount = false;
    const int count = parser.value(top).toInt(&isCount);
    if (!isCount || count < 1) throw std::runtime_error("--top takes a whole number above 0");
    if (!parser.positionalArguments().isEmpty()) return operate(parser.positionalArguments(), location, maxHp, count);
    std::vector<std::string> proxies;
    for (const QString& address : parser.values(proxy)) {
        boost::system::error_code error;
        proxies.push_back(boost::asio::ip::make_address(address.toStdString(), error).to_string());
        if (error) throw std::runtime_error("--trusted-proxy takes an IP address");
    }
    bool isNumber = false;
    const int seconds = parser.value(peerLimit).toInt(&isNumber);
    if (!isNumber || seconds < 1) throw std::runtime_error("--peer-limit takes a whole number of seconds above 0");
    serve({.database = location,
           .bossHp = maxHp.value_or(usualBossHp),
           .client = parser.value(client).toStdString(),
           .timeout = std::chrono::seconds(seconds),
           .trustedProxies = proxies,
           .mostBytes = parser.isSet(cap) ? sizeIn(parser.value(cap)) : 0},
          parser.value(listen));
}

}  // namespace

int main(int argc, char** argv) {
    // Before any connection: left to itself, SQLite counts the memory of all its connections under one lock, which
    // makes readers on many threads wait for one another at nearly every step.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    guardAgainstBrokenLog();
    try {
        run(QCoreApplication(argc, argv));
    } catch (const std::exception& error) {
        logLine("cannot go on", error.what());
        return EXIT_FAILURE;
    }
}
