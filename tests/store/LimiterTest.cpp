/*
 * Reserves bytes from one Limiter through permits kept in a list, to check which reservations it
 * refuses.
 */
#include "store/Limiter.h"

#include <gtest/gtest.h>

#include <list>

#include "store/Refusal.h"

namespace yunjie::store {

TEST(Limiter, LeavesRoomForOthersAndForSmallCallsAndGivesBackWhatItCounted) {
    constexpr std::size_t file = 4 << 20;
    Limiter limiter;
    std::list<Limiter::Permit> permits;
    const auto reserve = [&](const QString& player, std::size_t bytes) {
        permits.emplace_back(limiter, player).reserve(bytes);
    };
    // The second round repeats the first on the same Limiter, so it passes only if clearing the
    // permits gave back all that was reserved.
    for (int round = 0; round < 2; ++round) {
        for (const char* player : {"a", "b", "c", "d"}) {
            reserve(player, file);
            reserve(player, file);
            EXPECT_THROW(reserve(player, file), Refusal);
        }
        EXPECT_THROW(reserve("e", file), Refusal);
        reserve("e", 60'000);
        permits.clear();
    }
    reserve("a", 3 * file);  // A player's only call may be larger than their share.
}

}  // namespace yunjie::store
