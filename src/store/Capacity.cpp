#include "store/Capacity.h"

#include <fmt/format.h>

#include <algorithm>

#include "store/Holdings.h"
#include "store/Log.h"
#include "store/Refusal.h"

namespace yunjie::store {
namespace {

/// Measuring is cheap, but not free. Meanwhile what this process adds is counted; other processes' only when it is
/// measured again.
constexpr std::chrono::seconds measuredEvery{1};

std::string sizeText(std::uint64_t bytes) {
    if (bytes < 1 << 30) return fmt::format("{:.1f} MiB", bytes / double(1 << 20));
    return fmt::format("{:.1f} GiB", bytes / double(1 << 30));
}

}  // namespace

void Capacity::measure(std::unique_lock<std::mutex>& lock) {
    measuring = true;
    lock.unlock();
    std::uint64_t size = 0;
    std::optional<std::uint64_t> free;
    try {
        size = database.read([](Sql& sql) { return sql.value(std::string(sql.dialect.size)).toULongLong(); });
        if (!bounds.mostBytes && bounds.freeSpace) free = bounds.freeSpace();
    } catch (...) {
        lock.lock();
        measuring = false;
        throw;
    }
    lock.lock();
    measuring = false;
    measured = size;
    added = 0;
    most = bounds.mostBytes ? bounds.mostBytes : free ? (size + *free) / 2 : usualCap;
    measuredAt = now();
}

void Capacity::requireRoomFor(std::size_t bytes) {
    std::unique_lock lock(mutex);
    if (now() - measuredAt >= measuredEvery && !measuring) measure(lock);
    // The database takes more than the bytes that it is given: its pages, its indexes. So near the bound, where what
    // was added since might make the difference, it is measured again.
    if (added > 0 && measured + 2 * added + std::max(bytes, room) > most && !measuring) measure(lock);
    const std::uint64_t size = measured + added;
    const bool fits = size + std::max(bytes, room) <= most;
    // Once for each time that it fills, however many are refused meanwhile.
    if (fits == full) {
        full = !fits;
        const char* bound = bounds.mostBytes   ? "its cap"
                            : bounds.freeSpace ? "half the room on its disk"
                                               : "the usual cap";
        if (full) {
            logLine("the store is full", fmt::format("it takes {}, and {} is {}; it takes no new account or file until "
                                                     "there is room",
                                                     sizeText(size), bound, sizeText(most)));
        } else {
            logLine("the store has room again",
                    fmt::format("it takes {}, and {} is {}", sizeText(size), bound, sizeText(most)));
        }
    }
    require(fits, Status::insufficientStorage, "the store is full; its operator can make room");
    added += bytes;
}

Capacity::Uploader Capacity::requireRoomForFile(const QString& playerId, std::size_t bytes) {
    const Holding holding = database.read([&](Sql& sql) { return holdingOf(sql, playerId); });
    require(holding.madeFrom.isEmpty() || holding.heldFromAddress + bytes <= bounds.mostPerAddress,
            Status::insufficientStorage, "the accounts made from this player's address hold all that they may");
    requireRoomFor(bytes);
    return {holding.name, holding.madeFrom};
}

}  // namespace yunjie::store
