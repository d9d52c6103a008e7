// The threads that hold the database's connections. Any thread may hand them work, and waits for it. A thread that
// holds a `Database::Near` reads on a connection of its own instead, while the database lets it have one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "store/Sql.h"
#include "store/Threads.h"

namespace yunjie::store {

class Database {
public:
    /// Work on a file or a shelter takes many times their size in memory, so it is done one piece at a time. A scan,
    /// which no index serves and which reads a whole class, waits for the others of its kind, on a thread of its own.
    enum class Size { small, large, scan };

    /// Connects on first need, and again after a failure.
    Database(const std::string& location, int readerCount);

    /// Gives what `work(sql)` gives, or throws what it throws. It may be run a second time.
    auto read(auto&& work, Size size = Size::small) {
        if (size == Size::small && Near::mayRead(*this)) return resultOf(*Near::current, work);
        return resultOf(size == Size::large ? largeWork : size == Size::scan ? scans : readers, {}, work, false);
    }

    /// While a thread holds one, its small reads run on the thread itself, on a connection of its own, which it opens
    /// when it first reads: handing a read to a reader and back costs the processor more turns than most reads take.
    /// The database lets `nearOnSqlite` threads at once have a connection of their own to SQLite, and
    /// `nearPerReaderOnPostgres` for each of its readers to PostgreSQL; the others' reads wait for a reader as before.
    /// Made and destroyed on the thread that it is for, which may hold one at a time.
    static constexpr int nearOnSqlite = 16, nearPerReaderOnPostgres = 4;
    class Near {
    public:
        explicit Near(Database& database);
        ~Near();
        Near(const Near&) = delete;
        Near& operator=(const Near&) = delete;

    private:
        friend class Database;
        static bool mayRead(Database& database);
        void run(const std::function<void(Sql&)>& work);

        Database& database;
        std::optional<Sql> sql;
        bool allowed = false;
        static thread_local Near* current;
    };

    /// The same in a transaction, which is on disk when this returns. Others' work may share the transaction, so a
    /// `Refusal` undoes nothing: check first, then write.
    /// `subject` names the one thing that the work may lock, in the same words wherever that thing is meant. Work is
    /// done in the order of its subjects, so that two transactions never wait for each other.
    auto write(const QString& subject, auto&& work, Size size = Size::small) {
        return resultOf(size == Size::large ? largeWriters : writers, subject, work, true);
    }

    /// For work that only adds new rows, or that has this object to itself.
    auto write(auto&& work) { return write(QString(), work); }

private:
    /// On SQLite, copies most of the log into the database ahead of the writer, on a thread and a connection of its
    /// own: the writer copies what is left once the log is long, with every other write waiting behind it.
    class LogCopier {
    public:
        explicit LogCopier(std::string databaseLocation);
        /// From a writer, each time that its log has grown by `Sql::copyAheadEvery` pages.
        void due();

    private:
        void serve(const std::stop_token& stop);

        const std::string location;
        std::mutex mutex;
        std::condition_variable_any wanted;
        bool isDue = false;
        ServiceThread thread;
    };

    class Pool {
    public:
        using Work = std::function<void(Sql&)>;

        struct Shape {
            int threads;
            /// How many waiting writes go into one transaction, and so share one sync of the disk.
            std::size_t batchSize;
            /// Copies the log ahead of the pool's connections; none to leave them all of it.
            LogCopier* copier = nullptr;
            /// Whether the waiting are told of their outcome on a thread of the pool's, so that a pool with one
            /// thread goes on to its next batch while they wake.
            bool tellsApart = false;
        };

        Pool(std::string databaseLocation, Shape poolShape);
        /// Only a write has a transaction.
        void run(const QString& subject, bool writes, Work work);

    private:
        struct Job {
            QString subject;
            Work work;
            bool writes;
            std::exception_ptr refusal;
            std::promise<std::exception_ptr> outcome;
        };

        struct Outcome {
            std::vector<Job> batch;
            std::exception_ptr failure;
        };

        /// Wakes each job's caller, with the failure of the whole batch if there was one.
        static void tell(Outcome& outcome);

        /// Wakes the callers of a batch that the pool's thread has done with, on a thread of its own.
        class Teller {
        public:
            Teller();
            /// Takes the outcome over unless one from before still waits for it, and then leaves it as it was.
            bool took(Outcome& outcome);

        private:
            void serve(const std::stop_token& stop);

            std::mutex mutex;
            std::condition_variable_any handed;
            /// One at most, so that handing over never needs memory.
            std::optional<Outcome> due;
            ServiceThread thread;
        };

        std::vector<Job> nextBatch(const std::stop_token& stop);
        void serve(const std::stop_token& stop);
        void carryOut(std::vector<Job>& batch, std::optional<Sql>& sql) const;

        const std::string location;
        const Shape shape;
        std::mutex mutex;
        std::condition_variable_any arrived;
        std::deque<Job> waiting;
        /// Goes after the pool's threads, so that it tells whatever they hand it last.
        std::optional<Teller> teller;
        std::vector<ServiceThread> threads;
    };

    template <class Work, class Result = std::invoke_result_t<Work&, Sql&>>
    static Result resultOf(Near& near, Work& work) {
        if constexpr (std::is_void_v<Result>) {
            near.run(std::ref(work));
        } else {
            std::optional<Result> result;
            near.run([&](Sql& sql) { result = work(sql); });
            return std::move(*result);
        }
    }

    template <class Work, class Result = std::invoke_result_t<Work&, Sql&>>
    static Result resultOf(Pool& pool, const QString& subject, Work& work, bool writes) {
        if constexpr (std::is_void_v<Result>) {
            pool.run(subject, writes, std::ref(work));
        } else {
            std::optional<Result> result;
            pool.run(subject, writes, [&](Sql& sql) { result = work(sql); });
            return std::move(*result);
        }
    }

    const std::string location;
    /// How many more threads may have a connection of their own.
    std::atomic<int> nearLeft;
    const std::unique_ptr<LogCopier> logCopier;
    Pool readers;
    Pool writers;
    Pool largeWork;
    Pool scans;
    Pool& largeWriters;
};

}  // namespace yunjie::store
