/*
 * Runs a callable on a POSIX thread with a chosen stack size, and stops it through a stop token.
 * The thread holds a bare pointer to the heap-allocated state, so moving the owner leaves that
 * pointer good, but the state must outlive the thread: it is joined before the state is freed.
 */
#include "store/Threads.h"

#include <pthread.h>

#include <system_error>

namespace yunjie::store {

struct ServiceThread::State {
    std::function<void(const std::stop_token&)> work;
    std::stop_source stop;
    pthread_t thread{};
    bool joinable = false;
};

ServiceThread::ServiceThread(std::function<void(const std::stop_token&)> work)
    : state(std::make_unique<State>(State{.work = std::move(work)})) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    const auto run = [](void* given) -> void* {
        State& state = *static_cast<State*>(given);
        state.work(state.stop.get_token());
        return nullptr;
    };
    const int failed = pthread_create(&state->thread, &attributes, run, state.get());
    pthread_attr_destroy(&attributes);
    // The state is not yet marked joinable, and unwinding frees it with no thread using it.
    if (failed) throw std::system_error(failed, std::generic_category(), "cannot start a thread");
    state->joinable = true;
}

ServiceThread::ServiceThread(ServiceThread&&) noexcept = default;

ServiceThread& ServiceThread::operator=(ServiceThread&& other) noexcept {
    if (this != &other) {
        // Replacing the state first would free it under the running thread.
        join();
        state = std::move(other.state);
    }
    return *this;
}

ServiceThread::~ServiceThread() { join(); }

void ServiceThread::requestStop() {
    if (state) state->stop.request_stop();
}

void ServiceThread::join() {
    // A moved-from object has no state, and a second join finds nothing left to wait for.
    if (!state || !state->joinable) return;
    state->stop.request_stop();
    pthread_join(state->thread, nullptr);
    state->joinable = false;
}

}  // namespace yunjie::store
