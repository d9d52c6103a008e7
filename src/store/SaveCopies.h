// One player's "Player" rows, as far as the quotas need to know them. A row is whole once it has a "fileUrl".
#pragma once

#include <QJsonObject>
#include <optional>

#include "store/Sql.h"

namespace yunjie::store {

/// The caller holds the lock on the owner's belongings.
class SaveCopies {
public:
    SaveCopies(Sql& connection, const QString& owner);

    /// The ids of the files that a row names, in any of its fields.
    static QStringList filesOf(const QJsonObject& fields);

    /// The row that has the same "saveFile" as these fields.
    std::optional<qint64> rowWithFileOf(const QJsonObject& fields) const;
    bool needFile(const QString& fileId) const;

    /// Removes the broken rows first and then the whole ones, each from the oldest on.
    void keepAtMost(int count);

private:
    struct Copy {
        qint64 rowId;
        QString attachedFileId;
        QString fileUrl;
    };

    Sql& sql;
    /// In the order in which they would go.
    std::vector<Copy> copies;
};

}  // namespace yunjie::store
