#include "store/Limiter.h"

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

// For each player. A game makes one call at a time.
constexpr int mostRunning = 8;
constexpr std::size_t bytesPerPlayer = 8 << 20;

constexpr std::size_t bytesInAll = 32 << 20;
/// The limit on connections bounds these well enough, and so the usual calls never depend on what others do.
constexpr std::size_t uncountedBytes = 64 << 10;

void requireRoom(bool there) { require(there, Status::tooManyRequests, "too much is under way; try again"); }

}  // namespace

Limiter::Permit::Permit(Limiter& from, QString playerId) : limiter(from), player(std::move(playerId)) {
    const std::lock_guard lock(limiter.mutex);
    Usage& usage = limiter.usages[player];
    // Refused at once: the thread that would wait is needed for somebody else's call.
    requireRoom(usage.running < mostRunning);
    ++usage.running;
}

Limiter::Permit::~Permit() {
    const std::lock_guard lock(limiter.mutex);
    Usage& usage = limiter.usages.at(player);
    limiter.totalBytes -= reserved;
    usage.bytes -= reserved;
    if (--usage.running == 0) limiter.usages.erase(player);
}

void Limiter::Permit::reserve(std::size_t bytes) {
    if (bytes <= uncountedBytes) return;
    const std::lock_guard lock(limiter.mutex);
    Usage& usage = limiter.usages.at(player);
    requireRoom(limiter.totalBytes + bytes <= bytesInAll &&
                (usage.bytes == 0 || usage.bytes + bytes <= bytesPerPlayer));
    limiter.totalBytes += bytes;
    usage.bytes += bytes;
    reserved += bytes;
}

}  // namespace yunjie::store
