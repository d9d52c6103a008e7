#include "store/Database.h"

#include <algorithm>

#include "store/Log.h"
#include "store/Refusal.h"

namespace yunjie::store {
namespace {

/// A connection may have died while it was idle. What has changed nothing yet can be tried on a new one, which
/// `made` is given first.
void onLiveConnection(std::optional<Sql>& sql, const std::string& location, const auto& step,
                      const std::function<void(Sql&)>& made = nullptr) {
    try {
        if (sql) return step();
    } catch (const DatabaseError&) {
        sql.reset();
    }
    sql.emplace(location);
    if (made) made(*sql);
    step();
}

}  // namespace

// SQLite has one writer at a time. PostgreSQL's are several, since each waits for the server at every statement: with
// 8 of them, 64 players' updates go half as fast again as with 4. Each takes at most 8 writes into a transaction, so
// that 64 players' writes spread over all of them: with 16, a few writers took most, and p99 was a fifth higher.
Database::Database(const std::string& location, int readerCount)
    : location(location),
      // A connection to SQLite costs a little memory; one to PostgreSQL is a process of the server's.
      nearLeft(isPostgres(location) ? nearPerReaderOnPostgres * readerCount : nearOnSqlite),
      logCopier(isPostgres(location) ? nullptr : std::make_unique<LogCopier>(location)),
      readers(location, {.threads = readerCount, .batchSize = 1}),
      writers(location,
              isPostgres(location)
                  ? Pool::Shape{.threads = 8, .batchSize = 8}
                  : Pool::Shape{.threads = 1, .batchSize = 256, .copier = logCopier.get(), .tellsApart = true}),
      largeWork(location, {.threads = 1, .batchSize = 1}),
      scans(location, {.threads = 1, .batchSize = 1}),
      largeWriters(isPostgres(location) ? largeWork : writers) {}

thread_local Database::Near* Database::Near::current = nullptr;

Database::Near::Near(Database& of) : database(of) { current = this; }

Database::Near::~Near() {
    current = nullptr;
    sql.reset();
    if (allowed) ++database.nearLeft;
}

bool Database::Near::mayRead(Database& database) {
    Near* const near = current;
    if (!near || &near->database != &database) return false;
    if (near->allowed) return true;
    for (int left = database.nearLeft.load(); left > 0;) {
        if (database.nearLeft.compare_exchange_weak(left, left - 1)) return near->allowed = true;
    }
    return false;
}

void Database::Near::run(const std::function<void(Sql&)>& work) {
    try {
        onLiveConnection(sql, database.location, [&] { work(*sql); });
    } catch (const Refusal&) {
        throw;
    } catch (...) {
        sql.reset();
        throw;
    }
}

Database::LogCopier::LogCopier(std::string databaseLocation)
    : location(std::move(databaseLocation)), thread([this](const std::stop_token& stop) { serve(stop); }) {}

void Database::LogCopier::due() {
    {
        const std::lock_guard lock(mutex);
        if (std::exchange(isDue, true)) return;
    }
    wanted.notify_one();
}

void Database::LogCopier::serve(const std::stop_token& stop) {
    std::optional<Sql> sql;
    std::unique_lock lock(mutex);
    while (wanted.wait(lock, stop, [&] { return isDue; })) {
        isDue = false;
        lock.unlock();
        try {
            onLiveConnection(sql, location, [&] { sql->copyLog(); });
        } catch (const std::exception& error) {
            sql.reset();
            logLine("the database's log could not be copied into it", error.what());
            // Until then the writer copies it all, as before.
            lock.lock();
            wanted.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
            continue;
        }
        lock.lock();
    }
}

Database::Pool::Teller::Teller() : thread([this](const std::stop_token& stop) { serve(stop); }) {}

bool Database::Pool::Teller::took(Outcome& outcome) {
    {
        const std::lock_guard lock(mutex);
        if (due) return false;
        due = std::move(outcome);
    }
    handed.notify_one();
    return true;
}

void Database::Pool::Teller::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Whatever is left when the pool stops is told too.
    while (handed.wait(lock, stop, [&] { return due.has_value(); })) {
        Outcome outcome = *std::move(due);
        due.reset();
        lock.unlock();
        tell(outcome);
        lock.lock();
    }
}

void Database::Pool::tell(Outcome& outcome) {
    for (Job& job : outcome.batch) job.outcome.set_value(outcome.failure ? outcome.failure : std::move(job.refusal));
}

Database::Pool::Pool(std::string databaseLocation, Shape poolShape)
    : location(std::move(databaseLocation)), shape(poolShape) {
    if (shape.tellsApart) teller.emplace();
    for (int count = 0; count < shape.threads; ++count) {
        threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Database::Pool::run(const QString& subject, bool writes, Work work) {
    Job job{.subject = subject, .work = std::move(work), .writes = writes};
    auto outcome = job.outcome.get_future();
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
    }
    arrived.notify_one();
    if (const std::exception_ptr error = outcome.get()) std::rethrow_exception(error);
}

std::vector<Database::Pool::Job> Database::Pool::nextBatch(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    arrived.wait(lock, stop, [&] { return !waiting.empty(); });
    std::vector<Job> batch;
    // Reads and writes, which a pool of large work takes both, never share a batch.
    for (; !waiting.empty() && batch.size() < shape.batchSize; waiting.pop_front()) {
        if (!batch.empty() && waiting.front().writes != batch.front().writes) break;
        batch.push_back(std::move(waiting.front()));
    }
    lock.unlock();
    std::ranges::stable_sort(batch, {}, &Job::subject);
    return batch;
}

void Database::Pool::serve(const std::stop_token& stop) {
    std::optional<Sql> sql;
    for (auto batch = nextBatch(stop); !batch.empty(); batch = nextBatch(stop)) {
        std::exception_ptr failure;
        try {
            carryOut(batch, sql);
        } catch (const std::exception&) {
            failure = std::current_exception();
            sql.reset();  // Closing rolls back.
        }
        Outcome outcome{std::move(batch), failure};
        if (!teller || !teller->took(outcome)) tell(outcome);
    }
}

void Database::Pool::carryOut(std::vector<Job>& batch, std::optional<Sql>& sql) const {
    const auto runJobs = [&] {
        for (Job& job : batch) {
            try {
                job.work(*sql);
            } catch (const Refusal&) {
                job.refusal = std::current_exception();
            }
        }
    };
    if (!batch.front().writes) return onLiveConnection(sql, location, runJobs);
    const auto made = [copier = shape.copier](Sql& connection) {
        if (copier) connection.copyLogAhead([copier] { copier->due(); });
    };
    onLiveConnection(
        sql, location, [&] { sql->begin(); }, made);
    runJobs();
    sql->once("COMMIT");
}

}  // namespace yunjie::store
