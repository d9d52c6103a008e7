// The least that the store takes as a row of each class that players make.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "store/Database.h"
#include "store/Rows.h"

namespace yunjie::test {

inline QJsonObject statsRow(const QString& userId, qint64 floor = 1) {
    return {{"userId", userId}, {"userName", "云"}, {"maxEndlessLv", floor}, {"reincarnationCnt", 0}, {"baseAtt", 0}};
}

inline QJsonObject progressRow(const QString& userId, qint64 points = 5) {
    return {{"userId", userId}, {"userName", "云"}, {"JinDu", points}};
}

/// The row of an upload that broke off.
inline QJsonObject brokenCopy(const QString& userId, const QString& fileId) {
    return {{"userId", userId}, {"saveFile", QJsonObject{{"objectId", fileId}, {"url", "/v1/files/" + fileId}}}};
}

inline QJsonObject wholeCopy(const QString& userId, const QString& fileId) {
    QJsonObject fields = brokenCopy(userId, fileId);
    fields["fileObjectId"] = fileId;
    fields["fileUrl"] = "/v1/files/" + fileId;
    return fields;
}

/// Made-up members for a shelter.
inline QJsonArray playerIds(int count, int length = 24) {
    QJsonArray ids;
    for (int index = 0; index < count; ++index) ids.append(QString::number(index).rightJustified(length, '0'));
    return ids;
}

/// Puts rows into a database unchecked, as an earlier version of the service would have.
inline void insertRows(const std::string& location, const store::RowClass& rowClass,
                       const std::vector<QJsonObject>& rows) {
    store::Database(location, 0).write([&](store::Sql& sql) {
        for (const QJsonObject& row : rows) store::Rows(sql, rowClass).insert(row);
    });
}

}  // namespace yunjie::test
