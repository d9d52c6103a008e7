/*
 * Decides which JSON values, names and rows the store takes, without keeping any state between
 * calls. A body goes through `parseObject`, which bounds its nesting before Qt parses it.
 * `requireFit` then judges the fields that were given and throws, while `isUsable` judges the
 * fields that a class requires and only answers yes or no. Both rely on `fits`, which picks the
 * check for the field's type.
 */
#include "store/Values.h"

#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <utility>

#include "store/Refusal.h"

namespace yunjie::store {
namespace {

/// Deeper than any body that the game sends. Qt's parser calls itself for each level, so this bounds its stack too.
constexpr int deepestJson = 16;

/// Both databases would cut a text at a NUL, and a lone surrogate would become another character on the way.
bool isWholeText(const QString& text) { return text.isValidUtf16() && !text.contains(QChar::Null); }

// The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
bool isShortText(const QJsonValue& value) {
    return value.isString() && value.toString().size() <= longestText && isWholeText(value.toString());
}

/// Looks at brackets outside strings only, without parsing.
bool isShallow(const QByteArray& json) {
    // Unbalanced brackets are not refused here, and may even take the depth below zero. They are
    // left to the parser.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char byte : json) {
        if (inString) {
            // The byte after a backslash never ends the string. In "a\"[" the inner quote is
            // skipped, so the bracket after it still counts as text.
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inString = false;
            }
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            // Sixteen open brackets pass, and the seventeenth ends the scan.
            if (++depth > deepestJson) return false;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return true;
}

bool isInvisible(char32_t letter) {
    // Fillers that take no ink, though their classes say that they are letters or symbols.
    constexpr char32_t fillers[] = {0x115F, 0x1160, 0x17B4, 0x17B5, 0x180E, 0x2800, 0x3164, 0xFFA0};
    switch (QChar::category(letter)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        // The ordinary space and the ideographic one may stand inside a name. Other spaces, such
        // as the no-break space, count as invisible.
        case QChar::Separator_Space: return letter != ' ' && letter != 0x3000;
        default: return std::ranges::find(fillers, letter) != std::end(fillers);
    }
}

// The text must survive a round trip through a 64-bit number. "-5" does, but "007" comes back as
// "7", and an empty, overflowing or non-numeric text comes back as "0".
bool isDigits(const QJsonValue& value) {
    return value.isString() && QString::number(value.toString().toLongLong()) == value.toString();
}

// `toArray` gives an empty list for a value of another type, so `isArray` must be asked as well. A
// list that is really empty passes.
bool isListOf(const QJsonValue& value, int most, bool (*isEntry)(const QJsonValue&)) {
    const QJsonArray list = value.toArray();
    return value.isArray() && list.size() <= most && std::all_of(list.begin(), list.end(), isEntry);
}

// The result refers into `rowClass`, so it must not outlive it.
const Field& fieldNamed(const RowClass& rowClass, const QString& name) {
    for (const Field& field : rowClass.fields) {
        if (name == field.jsonName()) return field;
    }
    throw Refusal(Status::badRequest, "this class has no such field");
}

}  // namespace

bool isInteger(const QJsonValue& value) {
    // `isDouble` is true of every JSON number. Only one that Qt holds as an integer becomes a
    // `LongLong`, so 1.5 fails.
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

bool isPlainText(const QJsonValue& value) {
    const QString text = value.toString();
    const auto special = [](QChar letter) {
        return letter.category() == QChar::Other_Control || letter.isNonCharacter() || letter == QChar::ByteOrderMark;
    };
    return isShortText(value) && std::ranges::none_of(text, special);
}

bool isNewName(const QString& name) {
    // Whole code points are judged here, because each half of a surrogate pair would by itself
    // count as invisible.
    const QList<uint> letters = name.toUcs4();
    // A combining mark at the front would have no letter of the name to sit on.
    const bool beginsWithAMark = !letters.isEmpty() && QChar::isMark(letters.front());
    return isPlainText(name) && !name.trimmed().isEmpty() && name.trimmed() == name && !beginsWithAMark &&
           std::ranges::none_of(letters, [](uint letter) { return isInvisible(letter); });
}

QString foldedName(const QString& name) {
    // Folding the case can undo the normal form, hence the second pass. A full-width "Ａbc" and a
    // plain "ABC" both end as "abc".
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded().normalized(QString::NormalizationForm_KC);
}

bool isPlayerId(const QJsonValue& value) {
    const QString text = value.toString();
    // Each of these takes one byte in JSON.
    const auto simple = [](QChar letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    return !text.isEmpty() && text.size() <= longestPlayerId && std::ranges::all_of(text, simple);
}

bool fits(const Field& field, const QJsonValue& value) {
    switch (field.type) {
        // `isInteger` has to come first, since `toInteger` turns 1.5 into its default of 0, which
        // would be in range. 3000000000 fails here but fits an `int64`.
        case Field::int32: return isInteger(value) && std::in_range<qint32>(value.toInteger());
        case Field::int64: return isInteger(value);
        case Field::digits: return isDigits(value);
        case Field::plainText: return isPlainText(value);
        case Field::text: return isShortText(value);
        case Field::texts: return isListOf(value, mostTexts, isShortText);
        case Field::playerIds: return isListOf(value, mostPlayerIds, isPlayerId);
        case Field::file:
            // With exactly two members, and both of these present as texts, there is no room for
            // an unknown third.
            return value.toObject().size() == 2 && isShortText(value["objectId"]) && isShortText(value["url"]);
    }
    return false;
}

// A missing field is no error here, so an empty object passes.
void requireFit(const RowClass& rowClass, const QJsonObject& fields) {
    for (auto given = fields.begin(); given != fields.end(); ++given) {
        const Field& field = fieldNamed(rowClass, given.key());
        if (fits(field, given.value())) continue;
        throw Refusal(Status::badRequest, fmt::format("\"{}\" has the wrong type, or is too long", field.name));
    }
}

bool isUsable(const RowClass& rowClass, const QJsonObject& fields) {
    return std::ranges::all_of(rowClass.fields, [&](const Field& field) {
        // A missing field reads as undefined, which no type accepts. An optional field is not
        // looked at, whatever it holds.
        return field.role == Field::optional || fits(field, fields[field.jsonName()]);
    });
}

QJsonObject parseObject(const QByteArray& json) {
    require(isShallow(json), Status::badRequest, "the body is nested too deeply");
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Broken JSON gives a null document, which is no object either, so it gets the same refusal as
    // an array.
    require(document.isObject(), Status::badRequest, "the body must be a JSON object");
    return document.object();
}

QByteArray toJson(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace yunjie::store
