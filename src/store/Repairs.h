// Earlier versions let any player add, remove and pad rows. These put right what that may have left behind, and write
// nothing to a database that is in order.
#pragma once

#include <QJsonObject>

#include "store/Classes.h"
#include "store/Sql.h"

namespace yunjie::store {

/// Gives the rows of every class the version that each change raises, if an earlier service made them without.
void addVersions(Sql& sql);

/// Leaves one row for each of the `originals`, which are told apart by the class's fixed key, and no other.
/// A row keeps each field that fits, and takes the rest from its original.
void restoreFixedRows(Sql& sql, const RowClass& rowClass, const std::vector<QJsonObject>& originals);

/// Of one player's rows, keeps a marked one, or else the youngest, which is the one that the game has been writing.
void removeDuplicates(Sql& sql, const RowClass& rowClass);

}  // namespace yunjie::store
