// What a player may change of a row that others share, and of another player's row. Each changes only their own part:
// their place in a shelter's list, a seat that they hold, the damage that they deal. Where the game lets one player act
// on another, such as the tower master who dismisses a guard, just that is let through.
#pragma once

#include <QJsonObject>

#include "store/Classes.h"
#include "store/Player.h"
#include "store/Sql.h"

namespace yunjie::store {

/// The master's seat is the highest.
constexpr int seatCount = 6;

/// The fields of a seat while nobody holds it.
QJsonObject vacantSeat(int number);

/// The checks read other rows, such as who holds the master's seat, in the caller's transaction. Each throws a
/// `Refusal` with 403 for what is not the caller's to do.
class Parts {
public:
    Parts(Sql& connection, const Player& player) : sql(connection), caller(player) {}

    /// `before` is the row as it is, and `after` the whole row as the change would leave it.
    void requireChange(const RowClass& rowClass, const QJsonObject& before, const QJsonObject& after) const;
    void requireRemoval(const RowClass& rowClass, const QJsonObject& row) const;

private:
    void requireShelterChange(const QJsonObject& before, const QJsonObject& after) const;
    void requireBossChange(const QJsonObject& before, const QJsonObject& after) const;
    void requireSeatChange(const QJsonObject& before, const QJsonObject& after) const;
    bool holdsMastersSeat() const;
    bool mayWinTheRace() const;

    Sql& sql;
    const Player& caller;
};

}  // namespace yunjie::store
