// What the store accepts as a name, a number or a field's value.
#pragma once

#include <QJsonObject>

#include "store/Classes.h"

namespace yunjie::store {

/// A whole number of 64 bits.
bool isInteger(const QJsonValue& value);

/// A text that both databases keep and compare as it is: short, well-formed and without control characters.
bool isPlainText(const QJsonValue& value);
bool isPlayerId(const QJsonValue& value);

/// Whether a new account may take this name: a plain text that is not blank, and that holds no character that cannot
/// be seen or that turns the text around it.
bool isNewName(const QString& name);
/// What two names that look alike have in common: the same letters, in one case and one normal form.
QString foldedName(const QString& name);

/// Whether the value has the field's type, and is not too long.
bool fits(const Field& field, const QJsonValue& value);

/// Throws a `Refusal` unless each of these is one of the class's fields, and fits.
void requireFit(const RowClass& rowClass, const QJsonObject& fields);

/// Whether a row has every field that its class requires, and these fit.
bool isUsable(const RowClass& rowClass, const QJsonObject& fields);

/// Throws a `Refusal` for anything but a JSON object, and for one nested deeper than any that the store keeps.
QJsonObject parseObject(const QByteArray& json);
QByteArray toJson(const QJsonObject& object);

}  // namespace yunjie::store
