#include "store/Lane.h"

namespace yunjie::store {

void Lane::stop() {
    std::deque<std::function<void()>> dropped;
    const std::lock_guard lock(mutex);
    stopping = true;
    // Let go outside the lock, since what they hold may offer work again as it goes.
    dropped.swap(waiting);
}

Lane::Turn Lane::offer(std::function<void()> start) {
    const std::lock_guard lock(mutex);
    if (stopping) return Turn::refused;
    if (taken < shape.places) {
        ++taken;
        return Turn::now;
    }
    if (waiting.size() >= shape.mostWaiting) return Turn::refused;
    waiting.push_back(std::move(start));
    return Turn::later;
}

void Lane::leave() {
    std::function<void()> next;
    {
        const std::lock_guard lock(mutex);
        if (waiting.empty()) {
            --taken;
            return;
        }
        next = std::move(waiting.front());
        waiting.pop_front();
    }
    next();
}

}  // namespace yunjie::store
