// The store's values, rows and queries as they travel.
#pragma once

#include <QJsonObject>

#include "platform/services/Cloud.h"

namespace yunjie {

QJsonObject toJson(const CloudFields& fields);
QJsonObject toJson(const Query& query);
QByteArray compact(const QJsonObject& object);

// These throw `StoreError` for what no store would send.
QJsonObject objectIn(const QByteArray& json);
std::string textOf(const QJsonValue& value);
StoredFile fileOf(const QJsonValue& value);

/// A field of a type that the game does not know is left out.
std::vector<Row> rowsIn(const QByteArray& json);

/// The answer to a question about an action: the steps that were carried out, with the fields of their answers, or
/// that the store cannot tell.
Settled settledSteps(const QByteArray& json);

}  // namespace yunjie
