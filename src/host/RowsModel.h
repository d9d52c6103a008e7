#pragma once

#include <QAbstractListModel>

#include "host/Bridge.h"

namespace yunjie {

/// `Rows` in QML: a model as long as the list of this name. It holds no data; each visible row follows its own
/// controls. Rows come and go at the end, so a redraw never moves the view.
class RowsModel : public QAbstractListModel, public Follower {
    Q_OBJECT
    QML_NAMED_ELEMENT(Rows)
    Q_PROPERTY(QString name MEMBER name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    int rowCount(const QModelIndex& = {}) const override { return count; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

Q_SIGNALS:
    void nameChanged();
    void countChanged();

private:
    void refresh() override;
    void setName(const QString& newName);

    QString name;
    int count = 0;
};

}  // namespace yunjie
