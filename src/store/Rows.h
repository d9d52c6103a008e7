// The rows of one class, as one caller may see and change them. A row is kept as the JSON of its fields, ready to be
// sent, beside a column for each key.
#pragma once

#include <QJsonObject>
#include <optional>

#include "store/Classes.h"
#include "store/Sql.h"

namespace yunjie::store {

/// Each operation throws a `Refusal`, before it has written anything, for what is malformed or not allowed.
class Rows {
public:
    /// The caller is a player's id; the operator, who has none, may do anything.
    Rows(Sql& connection, std::string_view className, std::optional<QString> callerId = {});

    void createTable();

    /// Gives [{"id":…,"fields":{…}},…] for a query as docs/store.md describes it.
    QByteArray find(const QJsonObject& query);
    qint64 create(const QJsonObject& fields);
    void update(qint64 id, const QJsonObject& changes);
    void remove(qint64 id);

private:
    const Key& keyNamed(const QJsonValue& name) const;
    std::string condition(const QJsonValue& filter, QVariantList& parameters) const;
    void requireOwner(const QJsonObject& fields) const;
    QJsonObject lockForChange(qint64 id);
    QVariantList columnsOf(const QJsonObject& fields) const;

    Sql& sql;
    const RowClass& rowClass;
    const std::optional<QString> caller;
    const std::string table;
};

}  // namespace yunjie::store
