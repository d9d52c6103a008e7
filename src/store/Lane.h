// Costly work waits its turn in a lane: a few threads, and a queue of bounded length in front of them. What finds the
// queue full is refused at once, so that no caller waits for an answer that comes too late to help.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "store/Threads.h"

namespace yunjie::store {

class Lane {
public:
    struct Shape {
        int threads;
        std::size_t mostWaiting;
    };

    explicit Lane(Shape shape);
    ~Lane() { stop(); }

    /// Waits for the work under way; what still waits is dropped, and what is offered from now on refused.
    void stop();

    /// False, at once, if the queue is full. Otherwise the work is run on one of the lane's threads.
    bool offer(std::function<void()> work);

    /// Work waiting and under way.
    std::size_t load();

private:
    void serve(const std::stop_token& stop);

    const Shape shape;
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> waiting;
    std::size_t running = 0;
    bool stopping = false;
    std::vector<ServiceThread> threads;
};

}  // namespace yunjie::store
