/*
 * Turns a caller's JSON into SQL on one class's table, and judges it on the way. A write checks
 * the caller's right first, then takes its lock and reads what is stored, judges the request
 * against that, and writes last. `insert` and `replace` write the JSON and its key columns
 * together, so that filters and orders, which use the columns, agree with the fields that are
 * sent. Removing a save copy also removes files that no other copy needs, and `create` makes room
 * for a new one by such removals.
 */
#include "store/Rows.h"

#include <fmt/format.h>

#include <QJsonDocument>
#include <algorithm>

#include "store/Parts.h"
#include "store/Refusal.h"
#include "store/SaveCopies.h"
#include "store/StoredFiles.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

constexpr qint64 usualLimit = 100;
constexpr qint64 highestLimit = 1000;
// 16 MiB, tested before each row is added, so an answer may pass it by its last row.
constexpr qsizetype largestAnswer = 16 << 20;

/// The pattern once for each key, with the key's name in it.
std::string forKeys(const RowClass& rowClass, std::string_view pattern) {
    std::string text;
    for (const Field& field : rowClass.fields) {
        // The keys come in the order of `rowClass.fields`, as they do in `columnsOf`. Names,
        // placeholders and values match only by that order.
        if (field.isKey()) text += fmt::format(fmt::runtime(pattern), field.name);
    }
    return text;
}

QVariant filterValue(const Field& key, const QJsonValue& value) {
    const bool isText = key.type == Field::plainText;
    if (isText ? isPlainText(value) : isInteger(value)) return value.toVariant();
    const auto needed = isText ? "a short text without control characters" : "a 64-bit integer";
    throw Refusal(Status::badRequest, fmt::format("\"{}\" takes {}", key.name, needed));
}

// No limit gives 100 rows, 0 gives none, and 5000 is cut to 1000 without a refusal. A negative one
// is refused.
qint64 limitOf(const QJsonValue& limit) {
    if (limit.isUndefined()) return usualLimit;
    require(isInteger(limit) && limit.toInteger() >= 0, Status::badRequest, "\"limit\" takes a count");
    return std::min(limit.toInteger(), highestLimit);
}

// Looks only at whether a field is present. Whether its value fits is for `requireFit`.
void requireComplete(const RowClass& rowClass, const QJsonObject& fields) {
    for (const Field& field : rowClass.fields) {
        if (field.role == Field::optional || fields.contains(field.jsonName())) continue;
        throw Refusal(Status::badRequest, fmt::format("the row needs \"{}\"", field.name));
    }
}

}  // namespace

const RowClass& classNamed(std::string_view name) {
    const auto found = std::ranges::find(rowClasses, name, &RowClass::name);
    require(found != std::end(rowClasses), Status::notFound, "there is no such class");
    // The list holds pointers, so this is the class object itself and no copy. `&rowClass ==
    // &copyClass` and the like rely on that identity.
    return **found;
}

// The connection and the class are kept by reference and must outlive this object.
Rows::Rows(Sql& connection, const RowClass& ofClass, std::optional<Player> player)
    : sql(connection), rowClass(ofClass), caller(std::move(player)), table(fmt::format("\"{}\"", rowClass.name)) {}

QString Rows::subjectOf(const RowClass& rowClass, qint64 id, const Player& player) {
    // Making room for a private row removes others, so all of one player's go together.
    if (rowClass.isPrivate()) return belongingsOf(player.id);
    // Rows of other classes are independent of each other: row 12 of a class named "Ban" has the
    // subject "Ban 12".
    return QString::fromStdString(fmt::format("{} {}", rowClass.name, id));
}

std::string Rows::versionColumn() { return fmt::format("version BIGINT NOT NULL DEFAULT {}", firstVersion); }

void Rows::createTable() {
    const Dialect& dialect = sql.dialect;
    std::string columns;
    for (const Field& field : rowClass.fields) {
        if (!field.isKey()) continue;
        columns += fmt::format("\"{}\" {}, ", field.name, field.type == Field::plainText ? dialect.text : "BIGINT");
    }
    // `fields` holds the whole JSON, and the key columns repeat parts of it for SQL to filter and
    // order by.
    sql.once(fmt::format("CREATE TABLE {} (id {}, {}fields TEXT NOT NULL, {})", table, dialect.serialKey, columns,
                         versionColumn()));
    for (const Field& field : rowClass.fields) {
        if (!field.isKey()) continue;
        // With the id after the key, rows of equal key lie in id order, the order in which
        // `idsWhere` reads them.
        sql.once(fmt::format(R"(CREATE INDEX "{0}_{1}" ON "{0}" ("{1}" {2}, id))", rowClass.name, field.name,
                             dialect.highestFirst));
    }
}

// Gives the class's own field, so that the name put into a statement comes from the class and not
// from the query's text.
const Field& Rows::keyNamed(const QJsonValue& name) const {
    for (const Field& field : rowClass.fields) {
        if (field.isKey() && name.toString() == field.jsonName()) return field;
    }
    throw Refusal(Status::badRequest, "this class is filtered and ordered only by" + forKeys(rowClass, " \"{}\""));
}

// Gives SQL to append after a WHERE, and adds its values to `parameters`. Placeholders are matched
// by position, so the caller must append the text in the same order. If a filter has both
// "endsWith" and "equalTo", the first decides.
std::string Rows::condition(const QJsonValue& filter, QVariantList& parameters) const {
    const Field& key = keyNamed(filter["field"]);
    if (filter["endsWith"].isUndefined()) {
        parameters += filterValue(key, filter["equalTo"]);
        return fmt::format(" AND \"{}\" = ?", key.name);
    }
    // Not LIKE, which has wildcards and in SQLite ignores case.
    const QVariant ending = filterValue({key.name, Field::plainText}, filter["endsWith"]);
    // Bound twice, for the length and for the comparison. For the key 1234567 and the ending
    // "567", the text from place 7 + 1 - 3 = 5 on is compared. An ending longer than the key never
    // matches, since `substr` gives no more than the key has.
    parameters << ending << ending;
    return fmt::format(" AND substr({0}, length({0}) + 1 - length(?)) = ?",
                       fmt::format("CAST(\"{}\" AS TEXT)", key.name));
}

QByteArray Rows::find(const QJsonObject& query) {
    // `WHERE TRUE` lets each condition that follows begin with AND, whether or not another came
    // before it.
    std::string statement = fmt::format("SELECT id, fields, version FROM {} WHERE TRUE", table);
    QVariantList parameters;
    // This comes on top of the query's own filter, so a player who asks for another's private rows
    // gets an empty list. The operator sees all rows.
    if (caller && rowClass.isPrivate()) {
        statement += condition(QJsonObject{{"field", ownerKey.name}, {"equalTo", caller->id}}, parameters);
    }
    if (query.contains("where")) statement += condition(query["where"], parameters);
    if (query.contains("after")) {
        bool isId = false;
        // The id has to be a string, as the answer gives it: a JSON number becomes an empty string
        // here and is refused.
        parameters += query["after"].toString().toLongLong(&isId);
        require(isId, Status::badRequest, "\"after\" takes a row's id");
        statement += " AND id > ?";
    }
    statement += " ORDER BY ";
    if (query.contains("orderBy")) {
        // Databases differ on where NULL sorts by default. Spelled out, it counts as the lowest
        // value in both directions.
        statement += fmt::format("\"{}\" {}, ", keyNamed(query["orderBy"]).name,
                                 query["descending"].toBool() ? "DESC NULLS LAST" : "ASC NULLS FIRST");
    }
    // The id settles ties, so rows of equal key keep a fixed order.
    statement += "id LIMIT ?";
    parameters += limitOf(query["limit"]);

    QByteArray json = "[";
    sql.forEach(statement, parameters, [&](const QSqlQuery& row) {
        // Throwing from here abandons the whole answer, so a caller never gets a list cut short by
        // its size.
        require(json.size() < largestAnswer, Status::tooLarge, "the answer would be too large; lower the limit");
        json.append(json.size() > 1 ? R"(,{"id":")" : R"({"id":")").append(row.value(0).toByteArray());
        json.append(R"(","version":)").append(row.value(2).toByteArray());
        // The stored JSON goes in as it is, without being parsed.
        json.append(R"(,"fields":)").append(row.value(1).toByteArray()).append('}');
    });
    return json.append(']');
}

// Needs no row, so it can refuse before anything is locked or read.
void Rows::requireRight(Who who) const {
    if (!caller) return;
    require(who != Who::nobody, Status::forbidden, "no player does that to a row of this class");
    // The game adds its own "Ban" row when it meets a marker, perhaps more than once.
    require(!caller->banned || rowClass.isPrivate() || &rowClass == &banClass, Status::forbidden,
            "this account is banned");
}

/// Holds both for a row as it is and for the row as it would be.
void Rows::requireWritable(Who who, const QJsonObject& fields) const {
    if (!caller) return;
    require(who == Who::anyone || fields[ownerKey.jsonName()] == caller->id, Status::forbidden,
            "a row of this class is written only for the caller's own \"userId\"");
    require(!rowClass.markerField || fields[QLatin1String(rowClass.markerField)] != markerValue, Status::forbidden,
            "only the operator writes or removes a marker");
}

// Judging `before` keeps a player from taking over another's row, and judging `after` from handing
// their own to someone else or turning it into a marker.
void Rows::requireAllowedChange(const QJsonObject& before, const QJsonObject& after) const {
    if (!caller) return;
    requireWritable(rowClass.rights.update, before);
    requireWritable(rowClass.rights.update, after);
    // `update` leaves out stored fields that do not fit. If one of them is not optional, the
    // change has to supply it anew.
    requireComplete(rowClass, after);
    for (const Field& field : rowClass.fields) {
        const QLatin1String name = field.jsonName();
        if (field.role == Field::fixedKey) {
            require(after[name] == before[name], Status::forbidden, "this row keeps its number");
        }
    }
    Parts(sql, *caller).requireChange(rowClass, before, after);
}

Rows::Created Rows::create(const QJsonObject& fields) {
    requireRight(rowClass.rights.create);
    requireWritable(rowClass.rights.create, fields);
    requireFit(rowClass, fields);
    requireComplete(rowClass, fields);

    const QString owner = fields[ownerKey.jsonName()].toString();
    // Taken before the rows are counted. Otherwise two requests at once could both find room and
    // both insert.
    sql.lock(belongingsOf(owner));
    if (&rowClass == &copyClass) {
        SaveCopies copies(sql, owner);
        if (const auto same = copies.rowWithFileOf(fields)) return {*same, false};
        // Another upload of the owner's may have made room by removing it, and a copy without its bytes is none.
        for (const QString& file : SaveCopies::filesOf(fields)) {
            require(StoredFiles(sql, owner).exists(file), Status::notFound, "the copy's file is not there");
        }
        // Leaves a place for the new row: with a quota of 3, at most 2 stay.
        copies.keepAtMost(rowClass.rowsPerPlayer - 1);
    } else if (const std::vector<qint64> own = idsWhere(ownerKey.name, owner); !own.empty()) {
        // In any other class a player has one row. Should there be several, the youngest stands
        // for them.
        return {own.back(), false};
    }
    return {insert(fields), true};
}

// Another player's private row is not found, so the caller cannot tell it from one that does not
// exist. The owner's lock is taken before the read, so that the fields are not read before a
// change that held it. Unless asked for, `version` is 0 and means nothing.
std::optional<Rows::Held> Rows::lockForChange(qint64 id, bool withVersion) {
    std::string statement = fmt::format("SELECT fields{} FROM {} WHERE id = ?", withVersion ? ", version" : "", table);
    QVariantList parameters{id};
    if (caller && rowClass.isPrivate()) {
        sql.lock(belongingsOf(caller->id));
        statement += fmt::format(" AND \"{}\" = ?", ownerKey.name);
        parameters += caller->id;
    }
    std::optional<Held> held;
    sql.forEach(statement.append(sql.dialect.forUpdate), parameters, [&](const QSqlQuery& row) {
        held = {QJsonDocument::fromJson(row.value(0).toByteArray()).object(),
                withVersion ? row.value(1).toLongLong() : 0};
    });
    return held;
}

bool Rows::update(qint64 id, const QJsonObject& changes, std::optional<qint64> readAt) {
    requireRight(rowClass.rights.update);
    requireFit(rowClass, changes);
    const std::optional<Held> held = lockForChange(id, readAt.has_value());
    if (!held) return false;
    // Read at version 4 and changed once since, the row is at 5 and the write is refused, rather
    // than undoing that change.
    require(!readAt || held->version == *readAt, Status::preconditionFailed, changedSinceRead);
    const QJsonObject& before = held->fields;

    QJsonObject after = changes;
    for (const Field& field : rowClass.fields) {
        const QLatin1String name = field.jsonName();
        // The change wins over what is stored, and a field that it does not name is carried over.
        // Stored a=1, b=2 with the change b=3 gives a=1, b=3, if both fit.
        if (!after.contains(name) && fits(field, before.value(name))) after.insert(name, before.value(name));
    }
    requireAllowedChange(before, after);
    replace(id, after);
    return true;
}

bool Rows::remove(qint64 id) {
    requireRight(rowClass.rights.remove);
    const std::optional<Held> held = lockForChange(id);
    if (!held) return false;
    const QJsonObject& fields = held->fields;
    requireWritable(rowClass.rights.remove, fields);
    if (caller) Parts(sql, *caller).requireRemoval(rowClass, fields);
    sql.run(fmt::format("DELETE FROM {} WHERE id = ?", table), {id});
    if (&rowClass == &copyClass) {
        // A copy that is gone takes its bytes along, unless another row of the owner's still needs them.
        const QString owner = fields[ownerKey.jsonName()].toString();
        // Built after the row is deleted, so that the row itself does not count as one that still
        // needs the file.
        const SaveCopies others(sql, owner);
        for (const QString& file : SaveCopies::filesOf(fields)) {
            if (!others.needFile(file)) StoredFiles(sql, owner).remove(file);
        }
    }
    return true;
}

// The JSON comes first and then the keys, which is the order of the placeholders in `insert` and
// `replace`.
QVariantList Rows::columnsOf(const QJsonObject& fields) const {
    QVariantList columns{QString::fromUtf8(toJson(fields))};
    for (const Field& field : rowClass.fields) {
        if (field.isKey()) columns += fields[field.jsonName()].toVariant();
    }
    return columns;
}

// Names no version, so the column's default gives the first one.
qint64 Rows::insert(const QJsonObject& fields) {
    const std::string statement = fmt::format("INSERT INTO {} (fields{}) VALUES (?{}) RETURNING id", table,
                                              forKeys(rowClass, ", \"{}\""), forKeys(rowClass, ", ?"));
    return sql.value(statement, columnsOf(fields)).toLongLong();
}

void Rows::replace(qint64 id, const QJsonObject& fields) {
    sql.run(fmt::format("UPDATE {} SET fields = ?{}, version = version + 1 WHERE id = ?", table,
                        forKeys(rowClass, ", \"{}\" = ?")),
            columnsOf(fields) << id);
}

// `key` goes into the statement as it is, so it must be the name of one of the class's key
// columns. `create`, `restoreRow` and `SaveCopies` rely on the order by id.
std::vector<qint64> Rows::idsWhere(const char* key, const QVariant& value) {
    std::vector<qint64> ids;
    sql.forEach(fmt::format("SELECT id FROM {} WHERE \"{}\" = ? ORDER BY id", table, key), {value},
                [&](const QSqlQuery& row) { ids.push_back(row.value(0).toLongLong()); });
    return ids;
}

QJsonObject Rows::fieldsOf(qint64 id) {
    const QVariant json = sql.value(fmt::format("SELECT fields FROM {} WHERE id = ?", table), {id});
    return QJsonDocument::fromJson(json.toByteArray()).object();
}

}  // namespace yunjie::store
