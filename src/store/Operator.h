// What the operator of a store does to it. Each function belongs inside `Database::write`.
#pragma once

#include <optional>

#include "store/Sql.h"

namespace yunjie::store {

constexpr qint64 usualBossHp = 10'000'000'000'000;

/// Gives a new database its tables and the rows that the game expects to find. Leaves any other as it is.
void setUpDatabase(Sql& sql, qint64 bossHp);

/// Brings the world boss back to life. Without a new maximum, it has the one that it was last given.
void restoreBoss(Sql& sql, std::optional<qint64> newMaxHp);

/// The three signs by which the game learns that its player is banned.
enum class Marker { banRow, statsRow, progressRow };

/// The player is named by id or by account name.
void writeMarker(Sql& sql, Marker marker, const QString& player);

}  // namespace yunjie::store
