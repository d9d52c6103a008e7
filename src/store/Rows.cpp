#include "store/Rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "store/Refusal.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

constexpr qint64 usualLimit = 100;
constexpr qint64 highestLimit = 1000;
constexpr qsizetype largestAnswer = 16 << 20;

QLatin1String nameOf(const Key& key) { return QLatin1String(key.name.data(), std::ssize(key.name)); }

const RowClass& classNamed(std::string_view name) {
    const auto found = std::ranges::find(rowClasses, name, &RowClass::name);
    require(found != rowClasses.end(), Status::notFound, "there is no such class");
    return *found;
}

/// The pattern once for each key, with the key's name in it.
std::string forKeys(const RowClass& rowClass, std::string_view pattern) {
    std::string text;
    for (const Key& key : rowClass.keys) text += fmt::format(fmt::runtime(pattern), key.name);
    return text;
}

QVariant keyValue(const Key& key, const QJsonValue& value) {
    if (key.type == Key::number ? isInteger(value) : isPlainText(value)) return value.toVariant();
    const auto needed = key.type == Key::number ? "a 64-bit integer" : "a short text without control characters";
    throw Refusal(Status::badRequest, fmt::format("\"{}\" takes {}", key.name, needed));
}

qint64 limitOf(const QJsonValue& limit) {
    if (limit.isUndefined()) return usualLimit;
    require(isInteger(limit) && limit.toInteger() >= 0, Status::badRequest, "\"limit\" takes a count");
    return std::min(limit.toInteger(), highestLimit);
}

}  // namespace

Rows::Rows(Sql& connection, std::string_view className, std::optional<QString> callerId)
    : sql(connection),
      rowClass(classNamed(className)),
      caller(std::move(callerId)),
      table(fmt::format("\"{}\"", rowClass.name)) {}

void Rows::createTable() {
    const Dialect& dialect = sql.dialect;
    std::string columns;
    for (const Key& key : rowClass.keys) {
        columns += fmt::format("\"{}\" {}, ", key.name, key.type == Key::number ? "BIGINT" : dialect.text);
    }
    sql.once(fmt::format("CREATE TABLE {} (id {}, {}fields TEXT NOT NULL)", table, dialect.serialKey, columns));
    for (const Key& key : rowClass.keys) {
        sql.once(fmt::format(R"(CREATE INDEX "{0}_{1}" ON "{0}" ("{1}" {2}, id))", rowClass.name, key.name,
                             dialect.highestFirst));
    }
}

const Key& Rows::keyNamed(const QJsonValue& name) const {
    for (const Key& key : rowClass.keys) {
        if (name.toString() == nameOf(key)) return key;
    }
    throw Refusal(Status::badRequest, "this class is filtered and ordered only by" + forKeys(rowClass, " \"{}\""));
}

std::string Rows::condition(const QJsonValue& filter, QVariantList& parameters) const {
    const Key& key = keyNamed(filter["field"]);
    if (filter["endsWith"].isUndefined()) {
        parameters += keyValue(key, filter["equalTo"]);
        return fmt::format(" AND \"{}\" = ?", key.name);
    }
    // Not LIKE, which has wildcards and in SQLite ignores case.
    const QVariant ending = keyValue({key.name, Key::text}, filter["endsWith"]);
    parameters << ending << ending;
    return fmt::format(" AND substr({0}, length({0}) + 1 - length(?)) = ?",
                       fmt::format("CAST(\"{}\" AS TEXT)", key.name));
}

QByteArray Rows::find(const QJsonObject& query) {
    std::string statement = fmt::format("SELECT id, fields FROM {} WHERE TRUE", table);
    QVariantList parameters;
    if (caller && rowClass.rights == Rights::ownerOnly) {
        statement += condition(QJsonObject{{"field", nameOf(ownerKey)}, {"equalTo", *caller}}, parameters);
    }
    if (query.contains("where")) statement += condition(query["where"], parameters);
    if (query.contains("after")) {
        bool isId = false;
        parameters += query["after"].toString().toLongLong(&isId);
        require(isId, Status::badRequest, "\"after\" takes a row's id");
        statement += " AND id > ?";
    }
    statement += " ORDER BY ";
    if (query.contains("orderBy")) {
        statement += fmt::format("\"{}\" {}, ", keyNamed(query["orderBy"]).name,
                                 query["descending"].toBool() ? "DESC NULLS LAST" : "ASC NULLS FIRST");
    }
    statement += "id LIMIT ?";
    parameters += limitOf(query["limit"]);

    QByteArray json = "[";
    sql.forEach(statement, parameters, [&](const QSqlQuery& row) {
        require(json.size() < largestAnswer, Status::tooLarge, "the answer would be too large; lower the limit");
        json.append(json.size() > 1 ? R"(,{"id":")" : R"({"id":")").append(row.value(0).toByteArray());
        json.append(R"(","fields":)").append(row.value(1).toByteArray()).append('}');
    });
    return json.append(']');
}

void Rows::requireOwner(const QJsonObject& fields) const {
    require(!caller || rowClass.rights == Rights::shared || fields[nameOf(ownerKey)] == *caller, Status::forbidden,
            "a row of this class is written only for the caller's own \"userId\"");
}

QVariantList Rows::columnsOf(const QJsonObject& fields) const {
    const QByteArray json = toJson(fields);
    require(std::cmp_less_equal(json.size(), rowClass.maxBytes), Status::tooLarge, "the row would be too large");
    QVariantList columns{QString::fromUtf8(json)};
    for (const Key& key : rowClass.keys) {
        columns += fields.contains(nameOf(key)) ? keyValue(key, fields[nameOf(key)]) : QVariant();
    }
    return columns;
}

qint64 Rows::create(const QJsonObject& fields) {
    requireFields(fields);
    requireOwner(fields);
    const std::string statement = fmt::format("INSERT INTO {} (fields{}) VALUES (?{}) RETURNING id", table,
                                              forKeys(rowClass, ", \"{}\""), forKeys(rowClass, ", ?"));
    return sql.value(statement, columnsOf(fields)).toLongLong();
}

QJsonObject Rows::lockForChange(qint64 id) {
    require(!caller || rowClass.rights != Rights::ownerAdds, Status::forbidden, "a row of this class is never changed");
    const QVariant json =
        sql.value(fmt::format("SELECT fields FROM {} WHERE id = ?{}", table, sql.dialect.forUpdate), {id});
    const QJsonObject fields = json.isValid() ? parseObject(json.toByteArray()) : QJsonObject();
    const bool hidden = caller && rowClass.rights == Rights::ownerOnly && fields[nameOf(ownerKey)] != *caller;
    require(json.isValid() && !hidden, Status::notFound, "there is no such row");
    requireOwner(fields);
    return fields;
}

void Rows::update(qint64 id, const QJsonObject& changes) {
    requireFields(changes);
    QJsonObject fields = lockForChange(id);
    for (auto change = changes.begin(); change != changes.end(); ++change) fields.insert(change.key(), change.value());
    requireOwner(fields);
    sql.run(fmt::format("UPDATE {} SET fields = ?{} WHERE id = ?", table, forKeys(rowClass, ", \"{}\" = ?")),
            columnsOf(fields) << id);
}

void Rows::remove(qint64 id) {
    lockForChange(id);
    sql.run(fmt::format("DELETE FROM {} WHERE id = ?", table), {id});
}

}  // namespace yunjie::store
