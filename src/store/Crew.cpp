/*
 * Runs an io_context's handlers, and the tasks that they leave behind, on one fixed set of
 * threads. In `serve` each thread either watches, running handlers through `watchOnce`, or parks
 * on its own semaphore until `callOne` picks it. The mutex guards `parked` and every change of
 * `watching`. The io_context must stop before `stop` is called, since a thread blocked in
 * `run_one` sees neither `stopping` nor its semaphore.
 */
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
    std::vector<Member*> sleeping;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        sleeping = std::exchange(parked, {});
    }
    for (Member* member : sleeping) member->called.release();
    for (Member& member : members) member.thread.reset();
}

// Only for a thread of the crew: on any other, `current` is null.
void Crew::soon(std::function<void()> work) { current->ready.push_back(std::move(work)); }

void Crew::serve(Member& me) {
    current = &me;
    for (;;) {
        bool watches = false;
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
            watches = watching < wanted;
            if (watches) {
                ++watching;
            } else {
                parked.push_back(&me);
            }
        }
        if (!watches) {
            // A release that comes between the parking and this line is not lost, since the
            // semaphore keeps it.
            me.called.acquire();
            if (stopping) return;
            if (me.task) {
                carryOut(std::exchange(me.task, nullptr));
                continue;
            }
        }
        do {
            // With `wanted` 1, a watcher back from its task beside its replacement makes 2, so it
            // steps down. If two step down at once, the check under the mutex above takes one
            // back.
            if (!watchOnce()) return;
        } while (watching.load() <= wanted);
        const std::lock_guard lock(mutex);
        --watching;
    }
}

bool Crew::watchOnce() {
    try {
        // Zero also comes when the io_context runs out of work, and ends this thread for good.
        if (io.run_one() == 0) return false;
        // Counted by the handlers run, not by the work gathered: the peers may keep more ready without end.
        for (std::size_t handled = 1; handled < mostAtOnce && io.poll_one() > 0; ++handled) {
        }
    } catch (const std::exception& error) {
        logLine("a piece of work failed", error.what());
    }
    if (current->ready.empty()) return true;
    std::vector<std::function<void()>> ready = std::exchange(current->ready, {});
    std::vector<Member*> woken;
    std::vector<std::function<void()>> left;
    {
        const std::lock_guard lock(mutex);
        // Task 0 stays with this thread. Of four tasks with two threads parked, 1 and 2 are handed
        // over and 3 is left.
        for (std::size_t index = 1; index < ready.size(); ++index) {
            if (Member* member = callOne(ready[index])) {
                woken.push_back(member);
            } else {
                left.push_back(std::move(ready[index]));
            }
        }
        --watching;
        std::function<void()> none;
        if (Member* member = callOne(none)) woken.push_back(member);
    }
    for (Member* member : woken) member->called.release();
    // Every other thread is at work: the next to wait for the peers takes these.
    for (std::function<void()>& task : left) boost::asio::post(io, [task = std::move(task)] { soon(task); });
    carryOut(ready.front());
    const std::lock_guard lock(mutex);
    ++watching;
    return true;
}

Crew::Member* Crew::callOne(std::function<void()>& task) {
    const bool toWatch = !task;
    if ((toWatch && watching >= wanted) || parked.empty()) return nullptr;
    Member& called = *parked.back();
    parked.pop_back();
    called.task = std::move(task);
    // Counted here, not by the woken thread, so that no other caller wakes one more for the same
    // place.
    if (toWatch) ++watching;
    return &called;
}

void Crew::carryOut(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        logLine("a piece of work failed", error.what());
    }
}

}  // namespace yunjie::store
