// One connection to SQLite or PostgreSQL. Statements are the program's own text; all else goes in as parameters.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yunjie::store {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& message, bool isDamage = false)
        : runtime_error(message), damaged(isDamage) {}

    /// Whether the SQLite file itself is broken, and not just full, busy or out of reach.
    bool damaged;
};

/// All that the two databases say differently.
struct Dialect {
    /// Takes a lock by name. Empty where transactions take turns anyway.
    std::string_view lock;
    std::string_view forUpdate;
    /// A key that counts up and is never given out twice.
    std::string_view serialKey;
    std::string_view text;
    std::string_view bytes;
    /// The order of an index that has the highest values first and the missing ones last.
    std::string_view highestFirst;
    /// Gives the bytes that the database takes up.
    std::string_view size;
};

/// Whether a database's location is a postgresql:// address. Anything else is the path of an SQLite file.
bool isPostgres(std::string_view location);

/// Belongs to the thread that made it. Every failure throws `DatabaseError`.
class Sql {
public:
    /// SQLite's log restarts once it is this many pages long, 64 MiB with SQLite's usual pages: the fewer times it
    /// restarts, the fewer writes wait while what is left of it is copied.
    static constexpr int longLog = 16000;
    /// Another connection may copy the log each time that it grows by this many pages.
    static constexpr int copyAheadEvery = 1000;

    explicit Sql(const std::string& location);
    Sql(const Sql&) = delete;

    const Dialect& dialect;

    /// Begins a transaction that will write. On SQLite it waits its turn, however busy the other writers are.
    void begin();

    /// Runs a statement that is not worth preparing.
    void once(const std::string& statement);

    /// Gives the number of rows that the statement changed.
    int run(const std::string& statement, const QVariantList& parameters = {});
    void forEach(const std::string& statement, const QVariantList& parameters,
                 const std::function<void(const QSqlQuery& row)>& take);

    /// The one value that a statement gives; invalid if it gives no row.
    QVariant value(const std::string& statement, const QVariantList& parameters = {});

    /// Makes every other transaction that locks this name wait until this one ends.
    void lock(const QString& name);

    bool hasColumn(const QString& table, const QString& column) const;

    /// SQLite's log holds what was written until it is copied into the database, at the end of a transaction that
    /// leaves the log long, while the next writer waits. From now on this connection copies it once it is `longLog`
    /// pages long, and calls `copyAhead` each time that it has grown by `copyAheadEvery`, so that another connection
    /// may copy most of it meanwhile, and this one finds little left. Nothing on PostgreSQL.
    void copyLogAhead(std::function<void()> copyAhead);
    /// Copies what the log holds into the database, as far as no reader still needs it there. Never waits for others.
    void copyLog();

private:
    /// Qt knows connections by name, and wants a name withdrawn only once nothing uses it.
    struct Registration {
        Registration();
        ~Registration();
        const QString name;
    };

    void openSqlite(const std::string& path);
    void openPostgres(const std::string& address);
    void open();
    [[noreturn]] void fail(const QSqlError& error) const;
    QSqlQuery& execute(const std::string& statement, const QVariantList& parameters);

    Registration registration;
    QSqlDatabase database;
    /// SQLite's write-ahead log.
    std::string logPath;
    std::map<std::string, QSqlQuery> prepared;
    std::function<void()> askToCopy;
    int stepsAsked = 0;
};

}  // namespace yunjie::store
