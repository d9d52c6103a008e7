#include "store/Crew.h"

#include <boost/asio/post.hpp>
#include <utility>

#include "store/Log.h"

namespace yunjie::store {

thread_local Crew::Member* Crew::current = nullptr;

Crew::Crew(boost::asio::io_context& context, int threads, int watching,
           std::function<std::shared_ptr<void>()> eachThread)
    : io(context), wanted(watching), held(std::move(eachThread)), members(threads) {
    for (Member& member : members) {
        member.thread.emplace([this, &member](const std::stop_token&) {
            const std::shared_ptr<void> holding = held ? held() : nullptr;
            serve(member);
        });
    }
}

void Crew::stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        for (Member& member : members) member.woken.notify_one();
    }
    for (Member& member : members) member.thread.reset();
}

void Crew::soon(std::function<void()> work) { current->ready.push_back(std::move(work)); }

void Crew::serve(Member& me) {
    current = &me;
    std::unique_lock lock(mutex);
    for (;;) {
        if (watching < wanted) {
            ++watching;
        } else {
            parked.push_back(&me);
            me.woken.wait(lock, [&] { return me.called || stopping; });
            if (!me.called) return;
            me.called = false;
            if (me.task) {
                const std::function<void()> task = std::exchange(me.task, nullptr);
                lock.unlock();
                carryOut(task);
                lock.lock();
                continue;
            }
        }
        lock.unlock();
        do {
            if (!watchOnce()) return;
        } while (watching.load() <= wanted);
        lock.lock();
        --watching;
    }
}

bool Crew::watchOnce() {
    try {
        if (io.run_one() == 0) return false;
        // Counted by the handlers run, not by the work gathered: the peers may keep more ready without end.
        for (std::size_t handled = 1; handled < mostAtOnce && io.poll_one() > 0; ++handled) {
        }
    } catch (const std::exception& error) {
        logLine("a piece of work failed", error.what());
    }
    if (current->ready.empty()) return true;
    std::vector<std::function<void()>> ready = std::exchange(current->ready, {});
    for (std::size_t index = 1; index < ready.size(); ++index) handOut(std::move(ready[index]));
    {
        const std::lock_guard lock(mutex);
        --watching;
        std::function<void()> none;
        callOne(none);
    }
    carryOut(ready.front());
    const std::lock_guard lock(mutex);
    ++watching;
    return true;
}

void Crew::handOut(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex);
        if (callOne(task)) return;
    }
    // Every other thread is at work: the next to wait for the peers takes it.
    boost::asio::post(io, [task = std::move(task)] { soon(task); });
}

bool Crew::callOne(std::function<void()>& task) {
    const bool toWatch = !task;
    if (toWatch && watching >= wanted) return true;
    if (parked.empty()) return false;
    Member& called = *parked.back();
    parked.pop_back();
    called.called = true;
    called.task = std::move(task);
    if (toWatch) ++watching;
    called.woken.notify_one();
    return true;
}

void Crew::carryOut(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        logLine("a piece of work failed", error.what());
    }
}

}  // namespace yunjie::store
