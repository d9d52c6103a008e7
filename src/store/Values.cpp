#include "store/Values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

constexpr int longestPlainText = 128;
constexpr int longestFieldName = 64;

bool isFieldName(const QString& name) {
    const auto fits = [](QChar letter) {
        return letter.unicode() < 0x80 && (letter.isLetterOrNumber() || letter == '_');
    };
    return !name.isEmpty() && name.size() <= longestFieldName && std::ranges::all_of(name, fits);
}

bool isValue(const QJsonValue& value) {
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        return std::all_of(list.begin(), list.end(), [](const QJsonValue& entry) { return entry.isString(); });
    }
    if (value.isObject())
        return value.toObject().size() == 2 && value["objectId"].isString() && value["url"].isString();
    return value.isString() || isInteger(value);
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
    return value.isString() && text.size() <= longestPlainText && text.isValidUtf16() &&
           std::ranges::none_of(text, special);
}

void requireFields(const QJsonObject& fields) {
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        require(isFieldName(field.key()), Status::badRequest, "a field's name is made of letters, digits and _");
        require(isValue(field.value()), Status::badRequest,
                "a field holds a 64-bit integer, a text, a list of texts or a file");
    }
}

QJsonObject parseObject(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    require(document.isObject(), Status::badRequest, "the body must be a JSON object");
    return document.object();
}

QByteArray toJson(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace yunjie::store
