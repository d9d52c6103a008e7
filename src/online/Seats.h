// The six seats that all players share: five guards and the master, one cloud row each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Posts.h"
#include "platform/services/Cloud.h"

namespace yunjie {

/// A seat, by the `ZhiWei` of its row: 1 to 5 for the guards, 6 for the master.
struct Seat {
    static constexpr int count = 6, guards = 5;
    static constexpr std::int64_t vacantSoulDamage = 5000;

    int number;

    /// The panel lists the master first, and then the guards from the highest down.
    static constexpr Seat listedAt(int place) { return {count - place}; }
    constexpr int place() const { return count - number; }

    /// Of a row that one of the functions below has found.
    static Seat of(const Row& row) { return {Int32(row.number("ZhiWei"))}; }

    constexpr int post() const { return Post::firstGuard - 1 + number; }
    constexpr std::string_view title() const { return postNames[post()]; }

    /// What each of the four attributes is while nobody holds the seat.
    constexpr std::int64_t vacantAttribute() const { return 2'000'000 + 200'000 * (number - 1); }

    bool operator==(const Seat&) const = default;
};

inline constexpr Seat masterSeat{Seat::count};

/// The `userId` of a seat that nobody holds.
inline const std::string nobody = "1";

enum class SeatOrder { masterFirst, masterLast };

// These leave out rows that are unfit. Of several rows for one seat, the last counts.

/// One row for each seat. Throws when a seat has none.
Task<std::vector<Row>> findSeats(SeatOrder order);
Task<Row> findSeat(Seat seat);
Task<std::vector<Row>> findSeatsOf(std::string userId);

/// Writes the player into the seat of this row, whoever holds it. The post is the caller's to give, once the store
/// has answered.
Task<> takeSeat(Row seat, WriteKey key);

/// The same, as long as the player beats the seat as the store has it when the write comes, whoever took it since it
/// was read. False if not, and then nothing is written.
Task<bool> challengeSeat(Row seat, std::function<bool(const Row& seat)> beats, WriteKey key);

/// Gives a row the vacant values of its own seat.
Task<> vacate(Row row, WriteKey key);

/// The same, as long as the player still holds the seat when the write comes. False if not, and then nothing is
/// written.
Task<bool> giveUpSeat(Row seat, WriteKey key);

}  // namespace yunjie
