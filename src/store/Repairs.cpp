/*
 * Puts stored rows in order with direct SQL and with the unchecked `insert` and `replace` of
 * `Rows`. `addVersions` has to come first on a table without versions, because `restoreFixedRows`
 * may call `Rows::replace`, which raises that column. Surplus rows are deleted only once the row
 * to keep is settled, and the log gets their count.
 */
#include "store/Repairs.h"

#include <fmt/format.h>

#include <QJsonArray>
#include <algorithm>

#include "store/Log.h"
#include "store/Rows.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

void logRemoved(int count, const RowClass& rowClass) {
    if (count > 0) logLine("surplus rows were removed", fmt::format("{} of \"{}\"", count, rowClass.name));
}

/// One bad entry must not cost a shelter all its members.
QJsonArray playerIdsIn(const QJsonValue& list) {
    QStringList ids;
    for (const QJsonValue entry : list.toArray()) {
        if (isPlayerId(entry)) ids += entry.toString();
    }
    // Duplicates go before the cut, so that a repeated id takes no place from another member.
    ids.removeDuplicates();
    return QJsonArray::fromStringList(ids.mid(0, mostRepairedPlayerIds));
}

// Starts from the original and lays over it each stored field that fits, so a stored field that
// the class does not know is dropped.
QJsonObject repaired(const RowClass& rowClass, const QJsonObject& stored, QJsonObject original) {
    for (const Field& field : rowClass.fields) {
        const QJsonValue value = stored[field.jsonName()];
        if (fits(field, value)) {
            original[field.jsonName()] = value;
        } else if (field.type == Field::playerIds) {
            original[field.jsonName()] = playerIdsIn(value);
        }
    }
    return original;
}

/// Gives the id of the row that stands for the original from now on.
qint64 restoreRow(Rows rows, const RowClass& rowClass, const QJsonObject& original) {
    const Field& key = *std::ranges::find(rowClass.fields, Field::fixedKey, &Field::role);
    const std::vector<qint64> ids = rows.idsWhere(key.name, original[key.jsonName()].toVariant());
    if (ids.empty()) return rows.insert(original);

    // The game has been writing the youngest, if it could use that at all.
    const auto usable =
        std::find_if(ids.rbegin(), ids.rend(), [&](qint64 id) { return isUsable(rowClass, rows.fieldsOf(id)); });
    // The ids come oldest first: of 3, 7 and 9, with only 3 and 7 usable, 7 is kept; with none
    // usable, 3.
    const qint64 kept = usable == ids.rend() ? ids.front() : *usable;
    const QJsonObject stored = rows.fieldsOf(kept), fit = repaired(rowClass, stored, original);
    // A row that is already right is not written, which leaves its version alone.
    if (fit != stored) rows.replace(kept, fit);
    return kept;
}

}  // namespace

void addVersions(Sql& sql) {
    for (const RowClass* rowClass : rowClasses) {
        const std::string table = fmt::format("\"{}\"", rowClass->name);
        if (sql.hasColumn(QString::fromStdString(table), "version")) continue;
        sql.once(fmt::format("ALTER TABLE {} ADD COLUMN {}", table, Rows::versionColumn()));
    }
}

void restoreFixedRows(Sql& sql, const RowClass& rowClass, const std::vector<QJsonObject>& originals) {
    std::vector<qint64> kept;
    for (const QJsonObject& original : originals) kept.push_back(restoreRow(Rows(sql, rowClass), rowClass, original));
    logRemoved(sql.run(fmt::format("DELETE FROM \"{}\" WHERE id NOT IN ({})", rowClass.name, fmt::join(kept, ", "))),
               rowClass);
}

void removeDuplicates(Sql& sql, const RowClass& rowClass) {
    constexpr auto statement = R"(
        DELETE FROM "{0}" WHERE id IN (
            SELECT id FROM (
                SELECT id, ROW_NUMBER() OVER (PARTITION BY "{1}" ORDER BY {2}id DESC) AS place FROM "{0}"
                WHERE "{1}" IN (SELECT "{1}" FROM "{0}" GROUP BY "{1}" HAVING COUNT(*) > 1)
            ) AS ranked WHERE place > 1))";
    // A NULL marker compares to NULL, which some databases sort first in descending order. Of rows
    // 4 (marked), 6 and 9, row 4 stays; without a marker, 9 does.
    const std::string markedFirst =
        rowClass.markerField ? fmt::format("\"{}\" = {} DESC NULLS LAST, ", rowClass.markerField, markerValue) : "";
    logRemoved(sql.run(fmt::format(statement, rowClass.name, ownerKey.name, markedFirst)), rowClass);
}

}  // namespace yunjie::store
