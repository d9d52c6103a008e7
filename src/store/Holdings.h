// What accounts hold in files, counted for each account and for each address that made accounts.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "store/Sql.h"

namespace yunjie::store {

struct Holding {
    QString name;
    /// Empty for an account that an earlier version made.
    QString madeFrom;
    /// What the accounts made from that address hold together, less what the account's next file makes room for.
    std::uint64_t heldFromAddress = 0;
};

Holding holdingOf(Sql& sql, const QString& accountId);

struct Holder {
    QString id, name, madeFrom;
    std::uint64_t bytes = 0;
    int files = 0;
};

/// The accounts that hold the most, the most first. One that holds no file is not among them.
std::vector<Holder> topHolders(Sql& sql, int count);

}  // namespace yunjie::store
