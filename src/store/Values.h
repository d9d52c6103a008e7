// What the store accepts as a name, a number or a field's value.
#pragma once

#include <QJsonObject>

namespace yunjie::store {

/// A whole number of 64 bits.
bool isInteger(const QJsonValue& value);

/// A text that both databases keep and compare as it is: short, well-formed and without control characters.
bool isPlainText(const QJsonValue& value);

/// Throws a `Refusal` unless each field has a plain name and holds an integer, a text, a list of texts or a file.
void requireFields(const QJsonObject& fields);

/// Throws a `Refusal` for anything but a JSON object.
QJsonObject parseObject(const QByteArray& json);
QByteArray toJson(const QJsonObject& object);

}  // namespace yunjie::store
