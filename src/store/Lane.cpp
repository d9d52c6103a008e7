#include "store/Lane.h"

#include "store/Log.h"

namespace yunjie::store {

Lane::Lane(Shape laneShape) : shape(laneShape) {
    for (int count = 0; count < shape.threads; ++count) {
        threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Lane::stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        waiting.clear();
    }
    for (ServiceThread& thread : threads) thread.requestStop();
    arrived.notify_all();
    threads.clear();
}

bool Lane::offer(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex);
        if (stopping || waiting.size() >= shape.mostWaiting) return false;
        waiting.push_back(std::move(work));
    }
    arrived.notify_one();
    return true;
}

std::size_t Lane::load() {
    const std::lock_guard lock(mutex);
    return waiting.size() + running;
}

void Lane::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (arrived.wait(lock, stop, [&] { return !waiting.empty(); })) {
        const std::function<void()> work = std::move(waiting.front());
        waiting.pop_front();
        ++running;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            logLine("a piece of work failed", error.what());
        }
        lock.lock();
        --running;
    }
}

}  // namespace yunjie::store
