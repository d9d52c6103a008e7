// Costly work waits its turn in a lane: a few places, and a queue of bounded length in front of them. What finds the
// queue full is refused at once, so that no caller waits for an answer that comes too late to help. A lane has no
// threads: work runs on the thread that offers it while a place is free, and otherwise is started when one is given up.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace yunjie::store {

class Lane {
public:
    struct Shape {
        int places;
        std::size_t mostWaiting;
    };

    explicit Lane(Shape shape) : shape(shape) {}

    /// Drops what waits, and refuses what is offered from now on. Work under way goes on.
    void stop();

    enum class Turn {
        /// A place was free, and is the caller's.
        now,
        /// `start` is called once a place is free, on the thread that gives it up, and has the place.
        later,
        /// The queue is full, or the lane has stopped.
        refused,
    };

    /// Whoever has a place calls `leave` once the work is done.
    Turn offer(std::function<void()> start);

    /// Gives up a place, to the work that has waited longest if any does.
    void leave();

private:
    const Shape shape;
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    int taken = 0;
    bool stopping = false;
};

}  // namespace yunjie::store
