/*
 * Sets up and checks the database, and carries out the operator's work on the boss and on
 * accounts. Setting up makes the tables if there are none, applies the upgrades and then restores
 * the fixed rows. The account functions take the result of findAccount. Those given an Sql work in
 * the caller's transaction, while writeMarker takes the Database because it needs two transactions
 * of its own.
 */
#include "store/Operator.h"

#include <fmt/format.h>

#include <QJsonArray>

#include "store/Parts.h"
#include "store/Refusal.h"
#include "store/Repairs.h"
#include "store/Rows.h"
#include "store/StoredFiles.h"
#include "store/Users.h"
#include "store/Writes.h"

namespace yunjie::store {
namespace {

constexpr int schemaVersion = 1;
constexpr int shelterCount = 8;

QJsonObject emptyShelter(int number) {
    return {{"helpId", number},  {"helpLv", 0}, {"totalPerson", 0},          {"totalDiamond", "0"},
            {"totalMoney", "0"}, {"top1", ""},  {"allPerson", QJsonArray()}, {"allPersonName", QJsonArray()}};
}

// The store table must have its row by now, since the maximum is read from there. "HP" is written
// as text but "maxHP" as a number.
QJsonObject unhurtBoss(Sql& sql) {
    const qint64 maxHp = sql.value("SELECT boss_hp FROM store").toLongLong();
    return {{"bossId", 0}, {"HP", QString::number(maxHp)}, {"maxHP", maxHp}, {"killPlayer", ""}};
}

std::vector<QJsonObject> numbered(int count, QJsonObject (*make)(int number)) {
    std::vector<QJsonObject> rows;
    for (int number = 1; number <= count; ++number) rows.push_back(make(number));
    return rows;
}

void createTables(Sql& sql, qint64 bossHp) {
    sql.run("INSERT INTO store (version, boss_hp) VALUES (?, ?)", {schemaVersion, bossHp});
    Users::createTables(sql);
    StoredFiles::createTable(sql);
    for (const RowClass* rowClass : rowClasses) Rows(sql, *rowClass).createTable();
}

/// Marks the player's row. If they have none, makes one that has these other fields.
void markRow(Database& database, const RowClass& rowClass, const QString& playerId, QJsonObject newRow) {
    QJsonObject marker;
    // A class without a marker field is marked by the mere presence of the row, and the marker
    // stays empty.
    if (rowClass.markerField) {
        marker[rowClass.markerField] = markerValue;
        newRow[rowClass.markerField] = markerValue;
    }
    newRow[ownerKey.name] = playerId;
    // Two transactions, so that neither holds one lock while it waits for another. The row may go in between.
    for (bool marked = false; !marked;) {
        const Rows::Created row = database.write([&](Sql& sql) { return Rows(sql, rowClass).create(newRow); });
        // A new row already holds the marker. An existing one needs the update, and if that
        // changes nothing, the loop starts over with another create.
        marked = row.isNew || database.write([&](Sql& sql) { return Rows(sql, rowClass).update(row.id, marker); });
    }
}

}  // namespace

void setUpDatabase(Sql& sql, qint64 bossHp) {
    // Taken before the version is read, so that two stores starting together do not both find the
    // table empty and fill it.
    sql.lock("yunjie schema");
    sql.once("CREATE TABLE IF NOT EXISTS store (version BIGINT NOT NULL, boss_hp BIGINT NOT NULL)");
    if (const QVariant version = sql.value("SELECT version FROM store"); !version.isValid()) {
        // Only here does the bossHp argument count. A database that already has a version keeps
        // its stored boss_hp.
        createTables(sql, bossHp);
    } else if (version.toLongLong() != schemaVersion) {
        throw DatabaseError("the database belongs to another version");
    }
    // These run on a fresh database too, right after its tables are made, so each has to cope with
    // a table that needs no change.
    StoredFiles::upgradeTable(sql);
    Writes::createTable(sql);
    Writes::upgradeTable(sql);
    Users::upgradeTables(sql);
    addVersions(sql);

    restoreFixedRows(sql, shelterClass, numbered(shelterCount, emptyShelter));
    restoreFixedRows(sql, seatClass, numbered(seatCount, vacantSeat));
    restoreFixedRows(sql, bossClass, {unhurtBoss(sql)});
    for (const RowClass* rowClass : rowClasses) {
        if (rowClass->rowsPerPlayer == 1) removeDuplicates(sql, *rowClass);
    }
}

void requireIntact(Sql& sql) {
    const auto requireThat = [](bool intact) {
        if (!intact) throw DatabaseError("the file fails its check", true);
    };
    requireThat(sql.value("PRAGMA integrity_check(1)") == "ok");
    // Without this version's tables, the queries below would not apply, so such a file passes on
    // the integrity check alone. The column is looked for first, as the SELECT would fail without
    // it.
    if (!sql.hasColumn("store", "version") || sql.value("SELECT version FROM store") != schemaVersion) return;
    // SQLite keeps no checksum of what a row holds, and one broken row would spoil every list that it is in.
    for (const RowClass* rowClass : rowClasses) {
        const std::string broken = fmt::format("SELECT id FROM \"{}\" WHERE NOT json_valid(fields)", rowClass->name);
        requireThat(!sql.value(broken).isValid());
    }
}

void restoreBoss(Sql& sql, std::optional<qint64> newMaxHp) {
    // Comes before the rows are replaced, because unhurtBoss reads the maximum back from the store
    // table.
    if (newMaxHp) sql.run("UPDATE store SET boss_hp = ?", {*newMaxHp});
    Rows rows(sql, bossClass);
    for (const qint64 id : rows.idsWhere("bossId", 0)) rows.replace(id, unhurtBoss(sql));
}

Account findAccount(Sql& sql, const QString& named) {
    const auto byColumn = [&](const char* column, const QString& value) {
        std::optional<Account> found;
        // The column name becomes part of the statement, so it must be one of the literals passed
        // below. The value is bound.
        sql.forEach(fmt::format("SELECT id, name FROM accounts WHERE {} = ?", column), {value},
                    [&](const QSqlQuery& row) {
                        found = {row.value(0).toString(), row.value(1).toString()};
                    });
        return found;
    };
    std::optional<Account> found;
    if (named.startsWith("id:")) {
        found = byColumn("id", named.mid(3));
    } else if (named.startsWith("name:")) {
        found = byColumn("name", named.mid(5));
    } else {
        // Anybody may register another's id as a name.
        const std::optional<Account> byId = byColumn("id", named), byName = byColumn("name", named);
        // If one account has the id "abc" and another the name "abc", a bare "abc" is refused. If
        // both belong to the same account, it is accepted.
        require(!byId || !byName || byId->id == byName->id, Status::badRequest,
                "one account has this id and another this name: say id:… or name:…");
        found = byId ? byId : byName;
    }
    require(found.has_value(), Status::notFound, "there is no such player");
    return *found;
}

void writeMarker(Database& database, Marker marker, const Account& player) {
    const QString& id = player.id;
    switch (marker) {
        // The fields given here go only into a new row. A row that the player already has gets
        // nothing but the marker.
        case Marker::banRow: return markRow(database, banClass, id, {});
        case Marker::statsRow:
            return markRow(database, statsClass, id, {{"userName", ""}, {"reincarnationCnt", 0}, {"baseAtt", 0}});
        case Marker::progressRow: return markRow(database, progressClass, id, {{"userName", ""}});
    }
}

int revokeTokens(Sql& sql, const Account& player) {
    return sql.run("DELETE FROM tokens WHERE account = ?", {player.id});
}

void removeAccount(Sql& sql, const Account& player) {
    revokeTokens(sql, player);
    sql.lock(belongingsOf(player.id));
    sql.run("DELETE FROM files WHERE owner = ?", {player.id});
    for (const RowClass* rowClass : rowClasses) {
        // Rows of these classes belong to no single player and are not deleted. Seats are dealt
        // with below.
        if (rowClass->rowsPerPlayer == 0) continue;
        Rows rows(sql, *rowClass);
        for (const qint64 id : rows.idsWhere(ownerKey.name, player.id)) {
            sql.run(fmt::format("DELETE FROM \"{}\" WHERE id = ?", rowClass->name), {id});
        }
    }
    Rows seats(sql, seatClass);
    for (const qint64 id : seats.idsWhere(ownerKey.name, player.id)) {
        // The seat's row stays, and its number decides the vacant values: seat 3 goes back to
        // 2,000,000 + 200,000 * 2 = 2,400,000 for each attribute.
        seats.replace(id, vacantSeat(seats.fieldsOf(id)["ZhiWei"].toInt()));
    }
    Writes::removeAll(sql, player.id);
    sql.run("DELETE FROM accounts WHERE id = ?", {player.id});
}

}  // namespace yunjie::store
