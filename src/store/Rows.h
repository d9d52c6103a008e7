// The rows of one class, as one caller may see and change them. A row is kept as the JSON of its fields, ready to be
// sent, beside a column for each key.
#pragma once

#include <QJsonObject>
#include <optional>

#include "store/Classes.h"
#include "store/Player.h"
#include "store/Sql.h"

namespace yunjie::store {

/// Throws a `Refusal` if there is none.
const RowClass& classNamed(std::string_view name);

/// Each operation throws a `Refusal`, before it has written anything, for what is malformed or not allowed.
class Rows {
public:
    /// Every row has a version, which each change raises. A row starts at this one, and so did each row of a database
    /// that an earlier service kept, which had none.
    static constexpr qint64 firstVersion = 1;
    /// The column of the version, as a table is made with it or gains it.
    static std::string versionColumn();
    /// The refusal of a write that was computed from an earlier version of its row.
    static constexpr const char* changedSinceRead = "the row changed since it was read";

    /// Without a player, the caller is the operator, who has every right.
    Rows(Sql& connection, const RowClass& ofClass, std::optional<Player> player = {});

    /// The subject of `Database::write` for a player's update or removal of this row.
    static QString subjectOf(const RowClass& rowClass, qint64 id, const Player& player);

    void createTable();

    /// Gives [{"id":…,"version":…,"fields":{…}},…] for a query as docs/store.md describes it.
    QByteArray find(const QJsonObject& query);

    struct Created {
        qint64 id;
        bool isNew;
    };

    /// Adds a player's row, within their quota. If they have that row already, gives its id and writes nothing.
    Created create(const QJsonObject& fields);

    // These two are false if there is no such row.

    /// Fields that an earlier version let in, and that do not fit, are dropped. Given the version at which the caller
    /// read the row, refuses with 412 if the row has another.
    bool update(qint64 id, const QJsonObject& changes, std::optional<qint64> readAt = std::nullopt);
    bool remove(qint64 id);

    // These check nothing, and are for the store's own use.

    qint64 insert(const QJsonObject& fields);
    /// Raises the version.
    void replace(qint64 id, const QJsonObject& fields);
    /// Oldest first.
    std::vector<qint64> idsWhere(const char* key, const QVariant& value);
    QJsonObject fieldsOf(qint64 id);

private:
    const Field& keyNamed(const QJsonValue& name) const;
    std::string condition(const QJsonValue& filter, QVariantList& parameters) const;
    void requireRight(Who who) const;
    void requireWritable(Who who, const QJsonObject& fields) const;
    void requireAllowedChange(const QJsonObject& before, const QJsonObject& after) const;
    struct Held {
        QJsonObject fields;
        /// Read only for one that asks for it.
        qint64 version;
    };
    std::optional<Held> lockForChange(qint64 id, bool withVersion = false);
    QVariantList columnsOf(const QJsonObject& fields) const;

    Sql& sql;
    const RowClass& rowClass;
    const std::optional<Player> caller;
    const std::string table;
};

}  // namespace yunjie::store
