#include "store/Values.h"

#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <utility>

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

bool isShortText(const QJsonValue& value) { return value.isString() && value.toString().size() <= longestText; }

bool isDigits(const QJsonValue& value) {
    return value.isString() && QString::number(value.toString().toLongLong()) == value.toString();
}

bool isListOf(const QJsonValue& value, int most, bool (*isEntry)(const QJsonValue&)) {
    const QJsonArray list = value.toArray();
    return value.isArray() && list.size() <= most && std::all_of(list.begin(), list.end(), isEntry);
}

const Field& fieldNamed(const RowClass& rowClass, const QString& name) {
    for (const Field& field : rowClass.fields) {
        if (name == field.jsonName()) return field;
    }
    throw Refusal(Status::badRequest, "this class has no such field");
}

}  // namespace

bool isInteger(const QJsonValue& value) {
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

bool isPlainText(const QJsonValue& value) {
    const QString text = value.toString();
    const auto special = [](QChar letter) {
        return letter.category() == QChar::Other_Control || letter.isNonCharacter() || letter == QChar::ByteOrderMark;
    };
    return isShortText(value) && text.isValidUtf16() && std::ranges::none_of(text, special);
}

bool isPlayerId(const QJsonValue& value) {
    const QString text = value.toString();
    // Each of these takes one byte in JSON.
    const auto simple = [](QChar letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    return !text.isEmpty() && text.size() <= longestPlayerId && std::ranges::all_of(text, simple);
}

bool fits(const Field& field, const QJsonValue& value) {
    switch (field.type) {
        case Field::int32: return isInteger(value) && std::in_range<qint32>(value.toInteger());
        case Field::int64: return isInteger(value);
        case Field::digits: return isDigits(value);
        case Field::plainText: return isPlainText(value);
        case Field::text: return isShortText(value);
        case Field::texts: return isListOf(value, mostTexts, isShortText);
        case Field::playerIds: return isListOf(value, mostPlayerIds, isPlayerId);
        case Field::file:
            return value.toObject().size() == 2 && isShortText(value["objectId"]) && isShortText(value["url"]);
    }
    return false;
}

void requireFit(const RowClass& rowClass, const QJsonObject& fields) {
    for (auto given = fields.begin(); given != fields.end(); ++given) {
        const Field& field = fieldNamed(rowClass, given.key());
        if (fits(field, given.value())) continue;
        throw Refusal(Status::badRequest, fmt::format("\"{}\" has the wrong type, or is too long", field.name));
    }
}

bool isUsable(const RowClass& rowClass, const QJsonObject& fields) {
    return std::ranges::all_of(rowClass.fields, [&](const Field& field) {
        return field.role == Field::optional || fits(field, fields[field.jsonName()]);
    });
}

QJsonObject parseObject(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    require(document.isObject(), Status::badRequest, "the body must be a JSON object");
    return document.object();
}

QByteArray toJson(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace yunjie::store
