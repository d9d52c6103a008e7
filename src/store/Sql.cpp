#include "store/Sql.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

namespace yunjie::store {
namespace {

using namespace std::chrono_literals;

constexpr Dialect sqlite{.lock = "",
                         .forUpdate = "",
                         .serialKey = "INTEGER PRIMARY KEY AUTOINCREMENT",
                         .text = "TEXT",
                         .bytes = "BLOB",
                         .highestFirst = "DESC",
                         .size =
                             "SELECT page_size * (page_count - freelist_count) "
                             "FROM pragma_page_size(), pragma_page_count(), pragma_freelist_count()"};

constexpr Dialect postgres{.lock = "SELECT pg_advisory_xact_lock(hashtext(?))",
                           .forUpdate = " FOR UPDATE",
                           .serialKey = "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
                           .text = "TEXT COLLATE \"C\"",
                           .bytes = "BYTEA",
                           .highestFirst = "DESC NULLS LAST",
                           .size = "SELECT pg_database_size(current_database())"};

constexpr std::chrono::milliseconds longestWaitForSqlite = 5s;

std::atomic<std::uint64_t> connectionsMade;

/// The place of SQLite's next writer. SQLite keeps no queue: a writer that waits only looks now and then, and so never
/// gets in beside one that begins again the moment it commits. Whoever waits holds this place, which the busy one must
/// take before it can begin again. It orders writers and guards no data, so one that cannot have it goes on without.
class NextInLine {
public:
    /// The lock is on the log, because closing a descriptor of the database's own file would drop SQLite's locks.
    explicit NextInLine(const std::string& logPath) : log(::open(logPath.c_str(), O_RDONLY | O_CLOEXEC)) {
        const auto giveUpAt = std::chrono::steady_clock::now() + longestWaitForSqlite;
        while (log >= 0 && ::flock(log, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
               std::chrono::steady_clock::now() < giveUpAt)
            std::this_thread::sleep_for(1ms);
    }
    NextInLine(const NextInLine&) = delete;
    ~NextInLine() {
        if (log >= 0) ::close(log);
    }

private:
    const int log;
};

bool showsDamageInSqlite(const QSqlError& error) {
    constexpr int general = 1, corrupt = 11, notADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    // The statements are our own, so if one does not compile, the tables are not as we left them.
    return code == corrupt || code == notADatabase || (code == general && error.type() == QSqlError::StatementError);
}

}  // namespace

bool isPostgres(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Sql::Registration::Registration() : name(QString("store-%1").arg(++connectionsMade)) {}

Sql::Registration::~Registration() { QSqlDatabase::removeDatabase(name); }

Sql::Sql(const std::string& location)
    : dialect(isPostgres(location) ? postgres : sqlite),
      database(QSqlDatabase::addDatabase(isPostgres(location) ? "QPSQL" : "QSQLITE", registration.name)) {
    if (isPostgres(location)) {
        openPostgres(location);
    } else {
        openSqlite(std::filesystem::absolute(location));
    }
}

void Sql::openSqlite(const std::string& path) {
    // SQLite would make the file readable by all. Its journals take over this mode.
    const int made = ::open(path.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int whyNotMade = made >= 0 ? 0 : errno;
    if (made >= 0) ::close(made);
    database.setDatabaseName(QString::fromStdString(path));
    database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(longestWaitForSqlite.count()));
    if (!database.open()) {
        // SQLite's own words name neither the file nor its folder.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        std::string why = database.lastError().driverText().toStdString();
        if (whyNotMade == ENOENT) why = "its folder " + folder + " does not exist";
        if (whyNotMade == ENOTDIR) why = folder + " is not a folder";
        if (whyNotMade == EACCES || whyNotMade == EPERM || whyNotMade == EROFS) {
            why = "this user may not write in its folder " + folder;
        }
        throw DatabaseError("cannot open the database " + path + ": " + why);
    }
    logPath = std::filesystem::weakly_canonical(path).string() + "-wal";

    // Changing the journal's mode does not wait for another process that is doing the same.
    const QString busy = "5";
    QSqlQuery change(database);
    for (int attemptsLeft = 100; !change.exec("PRAGMA journal_mode = WAL"); --attemptsLeft) {
        if (attemptsLeft == 0 || change.lastError().nativeErrorCode() != busy) fail(change.lastError());
        std::this_thread::sleep_for(20ms);
    }
    change.finish();
    once("PRAGMA synchronous = FULL");
}

void Sql::openPostgres(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid()) throw DatabaseError("the database's address is not a valid URL");
    database.setHostName(url.host());
    database.setPort(url.port());
    database.setUserName(url.userName());
    database.setPassword(url.password());
    database.setDatabaseName(url.path().mid(1));

    QStringList options{"connect_timeout=5", "tcp_user_timeout=10000", "application_name=yunjie-store"};
    for (auto [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options += key + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + "'";
    }
    database.setConnectOptions(options.join(';'));
    open();
    once("SET client_min_messages = warning");
    once("SET statement_timeout = '10s'");
    // A service that hangs must not keep its rows locked against the others.
    once("SET idle_in_transaction_session_timeout = '10s'");
}

void Sql::fail(const QSqlError& error) const {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // Only the first line: PostgreSQL goes on to quote the statement, with its parameters.
    throw DatabaseError(text.section('\n', 0, 0).toStdString(), &dialect == &sqlite && showsDamageInSqlite(error));
}

void Sql::open() {
    if (!database.open()) fail(database.lastError());
}

void Sql::begin() {
    if (&dialect == &postgres) return once("BEGIN");
    const NextInLine place(logPath);
    once("BEGIN IMMEDIATE");
}

void Sql::once(const std::string& statement) {
    QSqlQuery query(database);
    if (!query.exec(QString::fromStdString(statement))) fail(query.lastError());
}

QSqlQuery& Sql::execute(const std::string& statement, const QVariantList& parameters) {
    auto found = prepared.find(statement);
    if (found == prepared.end()) {
        QSqlQuery query(database);
        // This spares SQLite's driver a copy of every row, but has PostgreSQL's fetch them one by one.
        query.setForwardOnly(&dialect == &sqlite);
        if (!query.prepare(QString::fromStdString(statement))) fail(query.lastError());
        found = prepared.emplace(statement, std::move(query)).first;
    }
    QSqlQuery& query = found->second;
    for (int index = 0; index < parameters.size(); ++index) query.bindValue(index, parameters[index]);
    if (!query.exec()) fail(query.lastError());
    return query;
}

int Sql::run(const std::string& statement, const QVariantList& parameters) {
    QSqlQuery& query = execute(statement, parameters);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

void Sql::forEach(const std::string& statement, const QVariantList& parameters,
                  const std::function<void(const QSqlQuery&)>& take) {
    QSqlQuery& query = execute(statement, parameters);
    // An unfinished query would hold on to its view of the database.
    const auto finished = qScopeGuard([&] { query.finish(); });
    while (query.next()) take(query);
    if (query.lastError().isValid()) fail(query.lastError());
}

QVariant Sql::value(const std::string& statement, const QVariantList& parameters) {
    QVariant found;
    forEach(statement, parameters, [&](const QSqlQuery& row) { found = row.value(0); });
    return found;
}

void Sql::lock(const QString& name) {
    if (!dialect.lock.empty()) value(std::string(dialect.lock), {name});
}

bool Sql::hasColumn(const QString& table, const QString& column) const {
    return database.record(table).contains(column);
}

void Sql::copyLogAhead(std::function<void()> copyAhead) {
    if (&dialect != &sqlite) return;
    askToCopy = std::move(copyAhead);
    QVariant handle = database.driver()->handle();
    // Takes the place of SQLite's own hook, which copies the log once it is 1,000 pages long.
    sqlite3_wal_hook(
        *static_cast<sqlite3**>(handle.data()),
        [](void* self, sqlite3* connection, const char* name, int pages) {
            Sql& sql = *static_cast<Sql*>(self);
            // As SQLite's own hook does, so that the log can start again from its beginning.
            if (pages >= longLog) sqlite3_wal_checkpoint(connection, name);
            // Each time that the log has grown that much since its start, which may be after a copy.
            const int steps = std::min(pages / copyAheadEvery, longLog / copyAheadEvery - 1);
            if (steps > std::exchange(sql.stepsAsked, steps)) sql.askToCopy();
            return SQLITE_OK;
        },
        this);
}

void Sql::copyLog() {
    if (&dialect == &sqlite) once("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace yunjie::store
