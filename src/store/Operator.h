// What the operator of a store does to it. Each function that takes an `Sql` and writes belongs inside
// `Database::write`.
#pragma once

#include <optional>

#include "store/Database.h"

namespace yunjie::store {

constexpr qint64 usualBossHp = 10'000'000'000'000;

/// Gives a new database its tables. In any database, leaves just one fit row for each shelter, each seat and the boss,
/// and one row a player where the class allows no more.
void setUpDatabase(Sql& sql, qint64 bossHp);

/// Reads the whole of an SQLite file, and throws a `DatabaseError` that says so if it is damaged.
void requireIntact(Sql& sql);

/// Brings the world boss back to life. Without a new maximum, it has the one that it was last given.
void restoreBoss(Sql& sql, std::optional<qint64> newMaxHp);

/// The three signs by which the game learns that its player is banned.
enum class Marker { banRow, statsRow, progressRow };

/// The player is named by id or by account name.
void writeMarker(Database& database, Marker marker, const QString& player);

}  // namespace yunjie::store
