#include "store/Database.h"

#include <barrier>

#include "store/Refusal.h"
#include "store/StoreTest.h"

namespace yunjie::test {
namespace {

ON_BOTH_DATABASES(NearReads);

/// Where a read ran.
std::thread::id readerOf(store::Database& database) {
    return database.read([](store::Sql&) { return std::this_thread::get_id(); });
}

TEST_P(NearReads, RunOnTheThreadThatHoldsOneWhileTheDatabaseLetsItAndOnAReaderOtherwise) {
    constexpr int readers = 2;
    store::Database shared(database->location, readers);
    EXPECT_NE(readerOf(shared), std::this_thread::get_id()) << "without a Near";

    const int allowed = store::isPostgres(database->location) ? readers : store::Database::nearOnSqlite;
    std::atomic<int> near = 0;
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

}  // namespace
}  // namespace yunjie::test
