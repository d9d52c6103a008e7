/*
 * Keeps a row count in step with the length of a named list, and tells the view of just the rows
 * gained or lost.
 */
#include "host/RowsModel.h"

#include <QQmlInfo>

namespace yunjie {

void RowsModel::setName(const QString& newName) {
    name = newName;
    follow(name, this);
    if (member && !member->rowCount) {
        qmlWarning(this) << name << " is not a list";
        member = nullptr;
    }
    if (member) refresh();
    Q_EMIT nameChanged();
}

void RowsModel::refresh() {
    const int wanted = static_cast<int>(member->rowCount());
    if (wanted == count) return;
    if (wanted > count) {
        // Both row numbers are inclusive: growing from 3 rows to 5 inserts 3 to 4.
        beginInsertRows({}, count, wanted - 1);
        count = wanted;
        endInsertRows();
    } else {
        beginRemoveRows({}, wanted, count - 1);
        count = wanted;
        endRemoveRows();
    }
    Q_EMIT countChanged();
}

}  // namespace yunjie
