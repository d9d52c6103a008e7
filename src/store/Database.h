// The threads that hold the database's connections. Any thread may hand them work, and waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "store/Sql.h"

namespace yunjie::store {

class Database {
public:
    /// Connects on first need, and again after a failure.
    Database(const std::string& location, int readerCount);

    /// Gives what `work(sql)` gives, or throws what it throws. It may be run a second time.
    auto read(auto&& work) { return resultOf(readers, work); }

    /// The same in a transaction, which is on disk when this returns. Others' work may share the transaction, so a
    /// `Refusal` undoes nothing: check first, then write.
    auto write(auto&& work) { return resultOf(writers, work); }

private:
    class Lane {
    public:
        using Work = std::function<void(Sql&)>;

        struct Shape {
            int threads;
            bool writes;
            /// How many waiting pieces of work go into one transaction, and so share one sync of the disk.
            std::size_t batchSize;
        };

        Lane(std::string databaseLocation, Shape laneShape);
        void run(Work work);

    private:
        struct Job {
            Work work;
            std::exception_ptr refusal;
            std::promise<std::exception_ptr> outcome;
        };

        std::vector<Job> nextBatch(const std::stop_token& stop);
        void serve(const std::stop_token& stop);
        void carryOut(std::vector<Job>& batch, std::optional<Sql>& sql) const;

        const std::string location;
        const Shape shape;
        std::mutex mutex;
        std::condition_variable_any arrived;
        std::deque<Job> waiting;
        std::vector<std::jthread> threads;
    };

    template <class Work, class Result = std::invoke_result_t<Work&, Sql&>>
    static Result resultOf(Lane& lane, Work& work) {
        if constexpr (std::is_void_v<Result>) {
            lane.run(std::ref(work));
        } else {
            std::optional<Result> result;
            lane.run([&](Sql& sql) { result = work(sql); });
            return std::move(*result);
        }
    }

    Lane readers;
    Lane writers;
};

}  // namespace yunjie::store
