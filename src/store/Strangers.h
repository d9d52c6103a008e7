// What the service knows of its callers' addresses: enough to slow down one that guesses passwords or registers
// account after account, without slowing anybody else. Kept in memory, for this process alone.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace yunjie::store {

/// The address by which a caller is known. An IPv6 address stands for its /64, which one subscriber usually holds
/// whole.
std::string addressKey(std::string_view address);

/// Any thread may use it. What must wait gets a `Refusal` with 429.
class Strangers {
public:
    using Clock = std::chrono::steady_clock;

    explicit Strangers(std::function<Clock::time_point()> clock = Clock::now) : now(std::move(clock)) {}

    /// Counts a guess at the password of `name` from `address` before it is judged, so that guesses sent side by
    /// side are slowed like any others. Gives whether this address has guessed wrong at this name often enough that
    /// the account's own wait holds for it too.
    bool admitGuess(const std::string& address, const QString& name);
    /// The guess was wrong.
    void countWrong(const std::string& address);
    /// The guess could not be judged, and so counts as none.
    void withdrawGuess(const std::string& address, const QString& name);
    /// The guess was right, or named an account that did not exist.
    void forgetGuesses(const std::string& address, const QString& name);

    void admitRegistration(const std::string& address);

private:
    /// Fills by one for each event, and empties at a steady rate.
    struct Bucket {
        double level = 0;
        Clock::time_point at{};
    };

    struct Guesses {
        int inARow = 0;
        Clock::time_point nextAt{}, lastAt{};
    };

    bool pour(std::map<std::string, Bucket>& buckets, const std::string& address, double most,
              std::chrono::seconds perDrop);
    void forgetTheIdle();

    const std::function<Clock::time_point()> now;
    std::mutex mutex;
    std::map<std::pair<std::string, QString>, Guesses> guesses;
    std::map<std::string, Bucket> wrongGuesses, registrations;
    std::size_t changesSinceTidying = 0;
};

}  // namespace yunjie::store
