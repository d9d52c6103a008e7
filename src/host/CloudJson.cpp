/*
 * Translates between the game's values and the JSON that a store speaks. On the way out, toJson
 * builds objects from fields and queries, with ToJson choosing the form by the type of the value.
 * On the way in, rowsIn and settledSteps check the outer shape of an answer and read its fields
 * through fieldsIn and valueOf. One failed check throws and so gives up the whole answer.
 */
#include "host/CloudJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace yunjie {
namespace {

void expect(bool understood) {
    if (!understood) throw StoreError(StoreError::unreachable, "the answer is not that of a store");
}

struct ToJson {
    // Stays an integer instead of a double, so numbers beyond 2^53 keep their last digits and
    // valueOf recognises them on the way back.
    QJsonValue operator()(std::int64_t number) const { return qint64{number}; }
    QJsonValue operator()(const std::string& text) const { return QString::fromStdString(text); }
    QJsonValue operator()(const StoredFile& file) const {
        return QJsonObject{{"objectId", (*this)(file.objectId)}, {"url", (*this)(file.url)}};
    }
    QJsonValue operator()(const std::vector<std::string>& texts) const {
        QJsonArray list;
        for (const std::string& text : texts) list.append((*this)(text));
        return list;
    }
};

std::optional<CloudValue> valueOf(const QJsonValue& value) {
    if (value.isString()) return textOf(value);
    // Any object is taken for a stored file, and one without both texts throws. An array with an
    // entry that is not text throws too, whereas true or null just gives no value.
    if (value.isObject()) return fileOf(value);
    if (value.isArray()) {
        std::vector<std::string> texts;
        for (const QJsonValue entry : value.toArray()) texts.push_back(textOf(entry));
        return texts;
    }
    // Only numbers held as integers pass: 12 is a LongLong, while 1.5 is a double and gives
    // nothing.
    if (value.toVariant().typeId() == QMetaType::LongLong) return std::int64_t{value.toInteger()};
    return std::nullopt;
}

}  // namespace

QJsonObject toJson(const CloudFields& fields) {
    QJsonObject json;
    for (const auto& [name, value] : fields) json.insert(QString::fromStdString(name), std::visit(ToJson(), value));
    return json;
}

QJsonObject toJson(const Query& query) {
    QJsonObject json{{"limit", query.limit}};
    if (query.where) {
        const char* test = query.where->test == Query::Test::equalTo ? "equalTo" : "endsWith";
        // The name of the test becomes the key of the value. A field "a" that must end with "b" is
        // sent as {"field": "a", "endsWith": "b"}.
        json["where"] = toJson(CloudFields{{"field", query.where->field}, {test, query.where->value}});
    }
    // The direction travels only together with an order.
    if (!query.orderBy.empty()) {
        json["orderBy"] = QString::fromStdString(query.orderBy);
        json["descending"] = query.descending;
    }
    return json;
}

QByteArray compact(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QJsonObject objectIn(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Text that does not parse gives a null document, so this one test covers broken JSON as well
    // as JSON of another kind.
    expect(document.isObject());
    return document.object();
}

std::string textOf(const QJsonValue& value) {
    expect(value.isString());
    return value.toString().toStdString();
}

// Indexing a value that is no object gives undefined, which textOf refuses.
StoredFile fileOf(const QJsonValue& value) { return {textOf(value["objectId"]), textOf(value["url"])}; }

namespace {

CloudFields fieldsIn(const QJsonObject& fields) {
    CloudFields known;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        if (auto value = valueOf(field.value())) known.emplace(field.key().toStdString(), std::move(*value));
    }
    return known;
}

}  // namespace

std::vector<Row> rowsIn(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    expect(document.isArray());
    std::vector<Row> rows;
    for (const QJsonValue entry : document.array()) {
        // A store that keeps no versions gives none, and takes a write over any.
        const std::int64_t version = entry["version"].toInteger(Row::anyVersion);
        // A row must have an id, but one without fields passes as empty, since toObject gives an
        // empty object for anything else.
        rows.push_back({textOf(entry["id"]), fieldsIn(entry["fields"].toObject()), version});
    }
    return rows;
}

Settled settledSteps(const QByteArray& json) {
    const QJsonObject answer = objectIn(json);
    Settled steps;
    steps.unknown = answer["unknown"].toBool();
    const QJsonValue applied = answer["applied"];
    // A store that cannot tell need not list anything.
    if (steps.unknown && applied.isUndefined()) return steps;
    // Unless the store said that it cannot tell, a missing list is an error and not a sign that
    // nothing was applied.
    expect(applied.isObject());
    const QJsonObject listed = applied.toObject();
    for (auto entry = listed.begin(); entry != listed.end(); ++entry) {
        bool isStep = false;
        // Steps are keys of an object and so arrive as text: "3" becomes 3, and "x" is refused.
        const int step = entry.key().toInt(&isStep);
        expect(isStep && entry.value().isObject());
        // A step listed without an answer still counts as carried out, with no fields.
        steps.emplace(step, fieldsIn(entry.value().toObject()["answer"].toObject()));
    }
    return steps;
}

}  // namespace yunjie
