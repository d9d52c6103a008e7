/*
 * Loads one player's copies once, in the order in which they would be given up, and answers from
 * that list. It does not see later changes by others, hence the lock that the caller holds.
 */
#include "store/SaveCopies.h"

#include <algorithm>

#include "store/Rows.h"

namespace yunjie::store {
namespace {

QString attachedFileIdOf(const QJsonObject& fields) { return fields["saveFile"]["objectId"].toString(); }

}  // namespace

SaveCopies::SaveCopies(Sql& connection, const QString& owner) : sql(connection) {
    Rows rows(sql, copyClass);
    for (const qint64 id : rows.idsWhere(ownerKey.name, owner)) {
        const QJsonObject fields = rows.fieldsOf(id);
        copies.push_back({id, attachedFileIdOf(fields), fields["fileUrl"].toString()});
    }
    // Stable, so each group stays oldest first: 3 and 8 whole, 5 and 9 broken gives 5, 9, 3, 8.
    std::stable_partition(copies.begin(), copies.end(), [](const Copy& copy) { return copy.fileUrl.isEmpty(); });
}

QStringList SaveCopies::filesOf(const QJsonObject& fields) {
    QStringList ids{attachedFileIdOf(fields), fields["fileObjectId"].toString(),
                    fields["fileUrl"].toString().section('/', -1)};
    ids.removeAll(QString());
    ids.removeDuplicates();
    return ids;
}

std::optional<qint64> SaveCopies::rowWithFileOf(const QJsonObject& fields) const {
    const QString fileId = attachedFileIdOf(fields);
    const auto found = std::ranges::find(copies, fileId, &Copy::attachedFileId);
    // Without the test for an empty id, fields without a file would match any row that also lacks
    // one.
    return fileId.isEmpty() || found == copies.end() ? std::nullopt : std::optional(found->rowId);
}

bool SaveCopies::needFile(const QString& fileId) const {
    return std::ranges::any_of(copies, [&](const Copy& copy) {
        // A whole row needs only the file in its URL, no longer the attached one.
        return fileId == (copy.fileUrl.isEmpty() ? copy.attachedFileId : copy.fileUrl.section('/', -1));
    });
}

void SaveCopies::keepAtMost(int count) {
    // Of 5 copies with a count of 3, the first 2 go; of 2, none.
    const auto firstKept = copies.end() - std::min<std::ptrdiff_t>(count, std::ssize(copies));
    std::for_each(copies.begin(), firstKept, [&](const Copy& copy) { Rows(sql, copyClass).remove(copy.rowId); });
    copies.erase(copies.begin(), firstKept);
}

}  // namespace yunjie::store
