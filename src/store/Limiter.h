// Bounds what the calls under way hold in memory, and how much of the service one player can take up.
#pragma once

#include <QString>
#include <map>
#include <mutex>

namespace yunjie::store {

/// Any thread may use it. What is beyond a limit gets a `Refusal` with 429, which the game repeats a little later.
class Limiter {
public:
    /// One call's place among those under way.
    class Permit {
    public:
        /// Refused while the player has too many other calls under way.
        Permit(Limiter& from, QString playerId);
        Permit(const Permit&) = delete;
        ~Permit();

        /// Counts a body or an answer until the call ends.
        void reserve(std::size_t bytes);

    private:
        Limiter& limiter;
        const QString player;
        std::size_t reserved = 0;
    };

private:
    struct Usage {
        int running = 0;
        std::size_t bytes = 0;
    };

    std::mutex mutex;
    /// Of the players who have a call running or waiting.
    std::map<QString, Usage> usages;
    std::size_t totalBytes = 0;
};

}  // namespace yunjie::store
