#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <csignal>
#include <filesystem>
#include <map>

#include "store/Log.h"
#include "store/Service.h"

namespace {

using namespace yunjie::store;

constexpr auto description = R"(The store service of 云阶守望; see docs/store.md.

Without a command it serves. The commands act on the database, whether or not a service is running:
  restore-boss          brings the world boss back to its full HP
  ban PLAYER            adds a "Ban" row for the player, named by id or by account name
  mark-stats PLAYER     sets "maxEndlessLv" of the player's stats row to -1
  mark-progress PLAYER  sets "JinDu" of the player's progress row to -1)";

const std::map<QString, Marker> markerCommands{
    {"ban", Marker::banRow}, {"mark-stats", Marker::statsRow}, {"mark-progress", Marker::progressRow}};

void operate(const QStringList& words, const std::string& location, std::optional<qint64> bossHp) {
    const bool restores = words == QStringList{"restore-boss"};
    if (!restores && !(words.size() == 2 && markerCommands.contains(words[0]))) {
        throw std::runtime_error("there is no such command; try --help");
    }
    if (!isPostgres(location) && !std::filesystem::exists(location))
        throw std::runtime_error("there is no such database");
    Database database(location, 0);
    database.write([&](Sql& sql) { setUpDatabase(sql, bossHp.value_or(usualBossHp)); });
    if (!restores) return writeMarker(database, markerCommands.at(words[0]), words[1]);
    database.write([&](Sql& sql) { restoreBoss(sql, bossHp); });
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

    const Service service(options);
    fmt::print("listening on {}\n", service.address());
    std::fflush(stdout);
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
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions({database, listen, bossHp, client});
    parser.addPositionalArgument("command", "One of the commands above.", "[command]");
    parser.process(application);

    const std::string location = parser.value(database).toStdString();
    if (location.empty()) throw std::runtime_error("--database is needed; try --help");
    const auto maxHp = parser.isSet(bossHp) ? std::optional(parser.value(bossHp).toLongLong()) : std::nullopt;
    if (maxHp && *maxHp < 1) throw std::runtime_error("--boss-hp takes a whole number above 0");

    if (!parser.positionalArguments().isEmpty()) return operate(parser.positionalArguments(), location, maxHp);
    serve({.database = location, .bossHp = maxHp.value_or(usualBossHp), .client = parser.value(client).toStdString()},
          parser.value(listen));
}

}  // namespace

int main(int argc, char** argv) {
    guardAgainstBrokenLog();
    try {
        run(QCoreApplication(argc, argv));
    } catch (const std::exception& error) {
        logLine("cannot go on", error.what());
        return EXIT_FAILURE;
    }
}
