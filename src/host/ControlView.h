#pragma once

#include <QObject>
#include <QQmlParserStatus>

#include "host/Bridge.h"

namespace yunjie {

/// `Control` in QML: the control of this name or, with `field` set, a control in one row of the list of this name.
/// Without a name it reads as an empty control that is shown and interactable.
class ControlView : public QObject, public QQmlParserStatus, public Follower {
    Q_OBJECT
    QML_NAMED_ELEMENT(Control)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name MEMBER name WRITE setName NOTIFY targetChanged)
    Q_PROPERTY(QString field MEMBER field WRITE setField NOTIFY targetChanged)
    Q_PROPERTY(int row MEMBER row WRITE setRow NOTIFY rowChanged)

    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString tint MEMBER tint NOTIFY tintChanged)
    Q_PROPERTY(bool shown MEMBER shown NOTIFY shownChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(double value MEMBER value NOTIFY valueChanged)

public:
    /// For an input field.
    Q_INVOKABLE void write(const QString& typed);

Q_SIGNALS:
    void targetChanged();
    void rowChanged();
    void textChanged();
    void tintChanged();
    void shownChanged();
    void interactableChanged();
    void valueChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void refresh() override;

    void setName(const QString& newName);
    void setField(const QString& newField);
    void setRow(int newRow);
    void lookUp();
    QString text() const { return QString::fromStdString(utf8); }

    QString name, field;
    std::string fieldName;
    int row = -1;
    bool complete = false;

    std::string utf8, colorName;
    QString tint;
    bool shown = true, interactable = true;
    double value = 0;
};

}  // namespace yunjie
