// The service's own threads. Their stacks have a fixed size, so that no limit set for the process can make them too
// small, and none of them grows without bound.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace yunjie::store {

/// Like `std::jthread`: asks its work to stop, and waits for it, when it goes.
class ServiceThread {
public:
    static constexpr std::size_t stackBytes = 1 << 20;

    /// Throws if the system has no thread to give.
    explicit ServiceThread(std::function<void(const std::stop_token&)> work);
    ServiceThread(ServiceThread&&) noexcept;
    ServiceThread& operator=(ServiceThread&&) noexcept;
    ~ServiceThread();

    void requestStop();
    void join();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace yunjie::store
