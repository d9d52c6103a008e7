// The size of the whole store, against the cap that its operator set. Past it the store takes no new account and no
// new file, but goes on taking every other write: a full disk would fail them all.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

#include "store/Database.h"

namespace yunjie::store {

/// Any thread may use it.
class Capacity {
public:
    /// No cap where `mostBytes` is 0. The store is full once it has no room left for `largestFile`.
    Capacity(Database& shared, std::uint64_t mostBytes, std::size_t largestFile)
        : database(shared), most(mostBytes), room(largestFile) {}

    /// Throws a `Refusal` with 507 if the store is full, and otherwise counts these bytes as added.
    void requireRoomFor(std::size_t bytes);

private:
    using Clock = std::chrono::steady_clock;

    Database& database;
    const std::uint64_t most;
    const std::size_t room;
    std::mutex mutex;
    /// As the database last gave it, and what this process has added since.
    std::uint64_t measured = 0, added = 0;
    Clock::time_point measuredAt{};
    bool measuring = false;
};

}  // namespace yunjie::store
