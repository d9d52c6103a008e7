#pragma once

#include <QObject>
#include <QQmlParserStatus>

#include "host/Bridge.h"

namespace yunjie {

/// `Offer` in QML: what the action of this name says of itself, in a list at its `row`. An action that says nothing,
/// or no action, reads as open and without words.
class OfferView : public QObject, public QQmlParserStatus, public Follower {
    Q_OBJECT
    QML_NAMED_ELEMENT(Offer)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString action MEMBER action WRITE setAction NOTIFY changed)
    Q_PROPERTY(int row MEMBER row WRITE setRow NOTIFY changed)

    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString lock READ lock NOTIFY changed)
    Q_PROPERTY(QString terms READ terms NOTIFY changed)
    Q_PROPERTY(QString warning READ warning NOTIFY changed)
    Q_PROPERTY(bool interactable READ interactable NOTIFY changed)

Q_SIGNALS:
    void changed();

private:
    void classBegin() override {}
    void componentComplete() override;
    void refresh() override;

    void setAction(const QString& name);
    void setRow(int newRow);
    void lookUp();

    bool locked() const { return offer.lock.has_value(); }
    QString lock() const { return QString::fromStdString(offer.lock.value_or("")); }
    QString terms() const { return QString::fromStdString(offer.terms); }
    QString warning() const { return QString::fromStdString(offer.warning); }
    bool interactable() const { return offer.interactable; }

    QString action;
    int row = -1;
    bool complete = false;
    Offer offer;
};

}  // namespace yunjie
