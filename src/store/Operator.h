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

struct Account {
    QString id, name;
};

/// Finds the account that the operator names: "id:ID", "name:NAME", or either alone where no other account has it as
/// the other. Throws a `Refusal` that says why if there is no such account, or more than one.
Account findAccount(Sql& sql, const QString& named);

/// The three signs by which the game learns that its player is banned.
enum class Marker { banRow, statsRow, progressRow };

void writeMarker(Database& database, Marker marker, const Account& player);

/// Signs the player out everywhere. Gives how many tokens they held.
int revokeTokens(Sql& sql, const Account& player);

/// Removes the account with its tokens, its rows, its files and the answers of its writes, and gives up the seat that
/// it holds.
void removeAccount(Sql& sql, const Account& player);

}  // namespace yunjie::store
