// The threads that serve the connections. A few of them wait for the peers, and run what that brings: reading and
// writing, which never waits. Work that may wait, such as a call, starts once that is done, so that a thread that
// finds many requests at once hands them out side by side to threads that wait apart, and keeps one for itself, while
// another waits for the peers in its stead. Of the threads that wait apart, the latest to stop is the first to be
// called, since it is the likeliest to find its memory still in a processor's cache.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <vector>

#include "store/Threads.h"

namespace yunjie::store {

class Crew {
public:
    /// Of the handlers that one thread runs before it hands out the work that they brought: however many more are
    /// ready, work waits for no more than these, so that a flood of what brings none, such as refusals, holds up
    /// nobody's call.
    static constexpr std::size_t mostAtOnce = 16;

    /// Each thread holds what `eachThread` gives while it lives.
    Crew(boost::asio::io_context& context, int threads, int watching,
         std::function<std::shared_ptr<void>()> eachThread = {});

    /// Once the io_context has stopped: waits for the work under way.
    void stop();

    /// From a handler: work to start once the handler is done, which may wait.
    static void soon(std::function<void()> work);

private:
    struct Member {
        /// Released once it is called, so that it wakes without waiting for the others' mutex.
        std::binary_semaphore called{0};
        /// What it is called for; nothing to wait for the peers.
        std::function<void()> task;
        std::vector<std::function<void()>> ready;
        std::optional<ServiceThread> thread;
    };

    void serve(Member& me);
    /// Gives false once the io_context has stopped.
    bool watchOnce();
    /// With the mutex held: takes a parked thread for the task, or, for none, to wait for the peers if too few do,
    /// to be woken once the mutex is let go. Gives none, and leaves the task, if no thread is needed or none is parked.
    Member* callOne(std::function<void()>& task);
    static void carryOut(const std::function<void()>& task);

    boost::asio::io_context& io;
    const int wanted;
    const std::function<std::shared_ptr<void>()> held;
    std::mutex mutex;
    std::atomic<int> watching = 0;
    std::vector<Member> members;
    /// Of the members that are not called.
    std::vector<Member*> parked;
    std::atomic<bool> stopping = false;
    static thread_local Member* current;
};

}  // namespace yunjie::store
