// The size of the whole store, against its bound, and what the accounts made from each address hold. Past the bound
// the store takes no new account and no new file, but goes on taking every other write: a full disk would fail them
// all.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>

#include "store/Database.h"

namespace yunjie::store {

/// Any thread may use it.
class Capacity {
public:
    struct Bounds {
        /// The size in bytes that the store stays within. Where it is 0, the store takes up to half of the room on its
        /// disk, which is what it takes and what the disk has free, or `usualCap` where it cannot see its disk.
        std::uint64_t mostBytes = 0;
        /// What the accounts made from one address may hold in files together.
        std::uint64_t mostPerAddress = usualPerAddress;
        /// What the database's disk has free; nothing where it cannot be seen.
        std::function<std::optional<std::uint64_t>()> freeSpace;
    };

    static constexpr std::uint64_t usualCap = 20ULL << 30, usualPerAddress = 256 << 20;

    using Clock = std::chrono::steady_clock;

    /// The store is full once it has no room left for `largestFile`.
    Capacity(Database& shared, Bounds limits, std::size_t largestFile, std::function<Clock::time_point()> clock)
        : database(shared), bounds(std::move(limits)), room(largestFile), now(std::move(clock)) {}

    /// Throws a `Refusal` with 507 if the store is full, and otherwise counts these bytes as added.
    void requireRoomFor(std::size_t bytes);

    struct Uploader {
        QString name;
        /// Empty for an account that an earlier version made.
        QString madeFrom;
    };

    /// The same for a file of this player's, which is also refused while the accounts made from the player's address
    /// hold all that they may.
    Uploader requireRoomForFile(const QString& playerId, std::size_t bytes);

private:
    void measure(std::unique_lock<std::mutex>& lock);

    Database& database;
    const Bounds bounds;
    const std::size_t room;
    const std::function<Clock::time_point()> now;
    std::mutex mutex;
    /// As the database last gave it, and what this process has added since.
    std::uint64_t measured = 0, added = 0;
    /// What the store may take, as it was when it was measured. Until then, whatever the first measurement allows.
    std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    Clock::time_point measuredAt{};
    bool measuring = false, full = false;
};

}  // namespace yunjie::store
