/*
 * Checks on which thread a store::Database runs its reads, that callers writing at once each hear
 * their own result, and when SQLite's log is copied into the database's file. The first two tests
 * take the database from their parameter. The log tests use SQLite alone and tell a copy by the
 * growth of the file, so they measure it before rows are added.
 */
#include "store/Database.h"

#include <barrier>
#include <filesystem>

#include "store/Refusal.h"
#include "store/StoreTest.h"

namespace yunjie::test {
namespace {

ON_BOTH_DATABASES(NearReads);

/// Where a read ran.
std::thread::id readerOf(store::Database& database) {
    // The id is taken inside the read itself, so it equals the caller's own exactly when the read
    // ran on the calling thread.
    return database.read([](store::Sql&) { return std::this_thread::get_id(); });
}

TEST_P(NearReads, RunOnTheThreadThatHoldsOneWhileTheDatabaseLetsItAndOnAReaderOtherwise) {
    constexpr int readers = 2;
    store::Database shared(database->location, readers);
    EXPECT_NE(readerOf(shared), std::this_thread::get_id()) << "without a Near";

    const int allowed = store::isPostgres(database->location) ? store::Database::nearPerReaderOnPostgres * readers
                                                              : store::Database::nearOnSqlite;
    std::atomic<int> near = 0;
    // Each thread keeps its Near until all have read. Were one let go sooner, its place could pass
    // to the extra thread, and near could reach allowed + 1.
    std::barrier allHaveRead(allowed + 1);
    allAtOnce(allowed + 1, [&](int) {
        const store::Database::Near holding(shared);
        if (readerOf(shared) == std::this_thread::get_id()) ++near;
        allHaveRead.arrive_and_wait();
    });
    EXPECT_EQ(near, allowed);

    // Those that went have made room, and a refusal leaves the thread its connection.
    std::jthread([&] {
        const store::Database::Near holding(shared);
        EXPECT_THROW(shared.read([](store::Sql&) { store::require(false, store::Status::badRequest, "no"); }),
                     store::Refusal);
        EXPECT_EQ(readerOf(shared), std::this_thread::get_id());
        EXPECT_EQ(shared.read([](store::Sql& sql) { return sql.value("SELECT 6 * 7", {}).toInt(); }), 42);
    }).join();
}

ON_BOTH_DATABASES(WritesAtOnce);

TEST_P(WritesAtOnce, EachTellTheirOwnCallerHowTheyWentOnceTheyAreKept) {
    store::Database shared(database->location, 2);
    shared.write([](store::Sql& sql) { sql.once("CREATE TABLE kept (caller INTEGER, step INTEGER)"); });
    constexpr int callers = 32, steps = 40;
    std::atomic<int> wrong = 0;
    allAtOnce(callers, [&](int caller) {
        for (int step = 0; step < steps; ++step) {
            // About a third of the writes are refused, spread over callers and steps: caller 1 is
            // refused at steps 2, 5, 8 and so on. Refused and kept writes thus run among each
            // other, and a mix-up between callers shows.
            const bool refused = (caller + step) % 3 == 0;
            const std::string mine = std::to_string(caller) + " " + std::to_string(step);
            try {
                const int told = shared.write(QString::number(caller), [&](store::Sql& sql) {
                    if (refused) throw store::Refusal(store::Status::conflict, mine);
                    sql.run("INSERT INTO kept VALUES (?, ?)", {caller, step});
                    // No two writes return the same number, since step stays below steps: caller 2
                    // at step 5 returns 2 * 40 + 5 = 85.
                    return caller * steps + step;
                });
                // Any connection sees it by then.
                const int seen = shared.read([&](store::Sql& sql) {
                    return sql.value("SELECT COUNT(*) FROM kept WHERE caller = ? AND step = ?", {caller, step}).toInt();
                });
                wrong += refused || told != caller * steps + step || seen != 1;
            } catch (const store::Refusal& refusal) {
                wrong += !refused || refusal.what() != mine;
            }
        }
    });
    EXPECT_EQ(wrong, 0);
}

/// SQLite's log is copied into the database's file, and only that makes the file grow.
struct SqliteLog {
    TestDatabase database{Backend::SQLite};
    const std::string& location = database.location;

    SqliteLog() { store::Sql(location).once("CREATE TABLE rows (bytes BLOB)"); }

    std::uintmax_t fileSize() const { return std::filesystem::file_size(location); }

    /// About a hundred pages, in one transaction.
    static void addRows(store::Sql& sql) {
        for (int row = 0; row < 25; ++row) sql.run("INSERT INTO rows VALUES (randomblob(16000))");
    }
};

TEST(SqliteLog, IsCopiedAheadElsewhereAndByItsWriterOnceItIsLong) {
    SqliteLog log;
    store::Sql writer(log.location);
    int asked = 0;
    writer.copyLogAhead([&] { ++asked; });
    const std::uintmax_t before = log.fileSize();
    const auto write = [&] {
        writer.begin();
        SqliteLog::addRows(writer);
        writer.once("COMMIT");
    };
    // A transaction adds about a hundred pages, so this bound is about twice what the first step
    // takes; it ends the loop if the writer never asks.
    for (int transactions = 0; transactions < store::Sql::copyAheadEvery / 50 && asked == 0; ++transactions) write();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log.fileSize(), before) << "the writer copied the log itself before it was long";

    store::Sql(log.location).copyLog();
    const std::uintmax_t copied = log.fileSize();
    EXPECT_GT(copied, before);

    // All of it was copied, so the log starts again from its beginning: the writer asks again at each step as it
    // grows, and then copies it itself.
    for (int transactions = 0; transactions < 2 * store::Sql::longLog / 100 && log.fileSize() == copied; ++transactions)
        write();
    // The count still holds the request of the first loop, so the second loop adds one fewer than
    // this quotient: on reaching longLog the writer copies the log.
    EXPECT_EQ(asked, store::Sql::longLog / store::Sql::copyAheadEvery);
    EXPECT_GT(log.fileSize(), copied);
}

TEST(SqliteLog, IsCopiedAheadOfTheDatabasesWriter) {
    SqliteLog log;
    store::Database shared(log.location, 1);
    // Taken once the Database is open, so that whatever opening it does to the file does not pass
    // for a copy.
    const std::uintmax_t before = log.fileSize();
    // Past the first step, and no further than the writer copies it itself.
    for (int transactions = 0; transactions < store::Sql::copyAheadEvery / 100 + 2; ++transactions)
        shared.write(SqliteLog::addRows);
    while (log.fileSize() == before) std::this_thread::yield();
}

}  // namespace
}  // namespace yunjie::test
