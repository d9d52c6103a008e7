// Work that waits, written from top to bottom. All of it runs on the main thread.
//
// Beware: g++ 12 miscompiles an aggregate temporary inside a `co_await` expression. Write
// `const Query query{...}; co_await find(query);`, never `co_await find(Query{...})`. The same goes for a braced
// temporary that is assigned in a task, such as `record = {.name = ...}`: in a build for play, destroying the task
// later jumped to nowhere. Name the value first. And since a task outlives the call that began it, give it its
// arguments by value.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace yunjie {

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// A value or an error, and whoever waits for it.
template <class T>
struct Outcome {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    bool known() const { return value || error; }

    T take() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return std::move(*value);
    }
};

template <class T>
struct Returning : Outcome<T> {
    void return_value(T result) { this->value.emplace(std::move(result)); }
};

template <>
struct Returning<void> : Outcome<void> {
    void return_void() { value.emplace(); }
};

}  // namespace detail

/// A coroutine. It does nothing until it is awaited or given to `Component::spawn`, and it is cancelled, with all
/// that it awaits, by being destroyed. An exception passes on to whoever awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Returning<T> {
        struct WakeWaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().waiter ? self.promise().waiter : std::noop_coroutine();
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        WakeWaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame) frame.destroy();
    }

    /// Runs the task up to its first wait.
    void begin() { frame.resume(); }
    bool done() const { return frame.done(); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiter) {
        frame.promise().waiter = waiter;
        return frame;
    }
    T await_resume() { return frame.promise().take(); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// The answer of a service, to be awaited once. If its task is cancelled, the answer goes nowhere.
template <class T = void>
class [[nodiscard]] Future {
public:
    explicit Future(std::shared_ptr<detail::Outcome<T>> shared) : outcome(std::move(shared)) {}
    Future(Future&&) noexcept = default;
    ~Future() {
        if (outcome) outcome->waiter = nullptr;
    }

    bool await_ready() const { return outcome->known(); }
    void await_suspend(std::coroutine_handle<> waiter) { outcome->waiter = waiter; }
    T await_resume() { return outcome->take(); }

private:
    std::shared_ptr<detail::Outcome<T>> outcome;
};

/// The service's end of a `Future`. Copies share one answer, and only the first answer counts. The waiting task
/// resumes inside `resolve` or `reject`.
template <class T = void>
class Promise {
public:
    Future<T> future() const { return Future<T>(outcome); }

    void resolve(detail::Stored<T> value = {}) const {
        if (outcome->known()) return;
        outcome->value.emplace(std::move(value));
        wake();
    }

    void reject(std::exception_ptr error) const {
        if (outcome->known()) return;
        outcome->error = std::move(error);
        wake();
    }

private:
    void wake() const {
        if (const auto waiter = std::exchange(outcome->waiter, nullptr)) waiter.resume();
    }

    std::shared_ptr<detail::Outcome<T>> outcome = std::make_shared<detail::Outcome<T>>();
};

/// Lets one task at a time through, so that a second tap does not pay twice.
class OneAtATime {
    struct Leave {
        void operator()(OneAtATime* gate) const { gate->taken = false; }
    };

public:
    /// Empty while another task is inside. The way is free again when the result is destroyed.
    [[nodiscard]] std::unique_ptr<OneAtATime, Leave> tryEnter() {
        return std::unique_ptr<OneAtATime, Leave>(std::exchange(taken, true) ? nullptr : this);
    }

    bool running() const { return taken; }

private:
    bool taken = false;
};

}  // namespace yunjie
