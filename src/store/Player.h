#pragma once

#include <QString>

namespace yunjie::store {

/// Whoever is calling, as their token shows.
struct Player {
    QString id;
    /// Whether they have a "Ban" row.
    bool banned = false;
};

/// The subject of `Database::write`, and the name for `Sql::lock`, of work that counts or changes what only this
/// player can make.
inline QString belongingsOf(const QString& playerId) { return "player " + playerId; }

/// The subject of work on nothing but the player's named writes.
inline QString writesOf(const QString& playerId) { return "writes " + playerId; }

}  // namespace yunjie::store
