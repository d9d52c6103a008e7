#include "store/Holdings.h"

#include "store/StoredFiles.h"

namespace yunjie::store {

Holding holdingOf(Sql& sql, const QString& accountId) {
    Holding holding;
    sql.forEach("SELECT name, made_from FROM accounts WHERE id = ?", {accountId}, [&](const QSqlQuery& row) {
        holding.name = row.value(0).toString();
        holding.madeFrom = row.value(1).toString();
    });
    if (holding.madeFrom.isEmpty()) return holding;
    holding.heldFromAddress =
        sql.value(
               "SELECT COALESCE(SUM(LENGTH(files.bytes)), 0) FROM files JOIN accounts ON accounts.id = files.owner "
               "WHERE accounts.made_from = ?",
               {holding.madeFrom})
            .toULongLong();
    // A player who has all their files makes room by giving up the oldest, so that they can go on saving. That need
    // not be the one that goes, which is the oldest that no row needs, but it is close enough.
    if (sql.value("SELECT COUNT(*) FROM files WHERE owner = ?", {accountId}).toInt() >= StoredFiles::mostPerPlayer()) {
        const std::uint64_t oldest =
            sql.value("SELECT LENGTH(bytes) FROM files WHERE owner = ? ORDER BY ordinal, id LIMIT 1", {accountId})
                .toULongLong();
        holding.heldFromAddress -= std::min(oldest, holding.heldFromAddress);
    }
    return holding;
}

std::vector<Holder> topHolders(Sql& sql, int count) {
    std::vector<Holder> holders;
    sql.forEach(
        "SELECT accounts.id, accounts.name, accounts.made_from, SUM(LENGTH(files.bytes)) AS held, COUNT(*) "
        "FROM accounts JOIN files ON files.owner = accounts.id "
        "GROUP BY accounts.id, accounts.name, accounts.made_from ORDER BY held DESC, accounts.id LIMIT ?",
        {count}, [&](const QSqlQuery& row) {
            holders.push_back({.id = row.value(0).toString(),
                               .name = row.value(1).toString(),
                               .madeFrom = row.value(2).toString(),
                               .bytes = row.value(3).toULongLong(),
                               .files = row.value(4).toInt()});
        });
    return holders;
}

}  // namespace yunjie::store
