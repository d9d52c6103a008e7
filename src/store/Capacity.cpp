#include "store/Capacity.h"

#include <algorithm>

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

/// Measuring is cheap, but not free. Meanwhile what this process adds is counted; other processes' only when it is
/// measured again.
constexpr std::chrono::seconds measuredEvery{1};

}  // namespace

void Capacity::requireRoomFor(std::size_t bytes) {
    if (most == 0) return;
    std::unique_lock lock(mutex);
    if (Clock::now() - measuredAt >= measuredEvery && !measuring) {
        measuring = true;
        lock.unlock();
        std::uint64_t size = 0;
        try {
            size = database.read([](Sql& sql) { return sql.value(std::string(sql.dialect.size)).toULongLong(); });
        } catch (...) {
            lock.lock();
            measuring = false;
            throw;
        }
        lock.lock();
        measuring = false;
        measured = size;
        added = 0;
        measuredAt = Clock::now();
    }
    require(measured + added + std::max(bytes, room) <= most, Status::insufficientStorage,
            "the store is full; its operator can make room");
    added += bytes;
}

}  // namespace yunjie::store
