// The game's records as JSON, by their field names.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <span>

#include "platform/engine/Controls.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Text.h"
#include "platform/services/DateTime.h"

namespace yunjie::playtest {

/// What is left of a path such as "playerData.money", split at its dots.
using Path = std::span<const std::string_view>;

// A string can be indexed too, but it is one value here: a path must not lead to its single
// characters.
template <class T>
concept List = requires(T list) {
    list[0];
}
&&!std::same_as<T, std::string>;

inline QString qt(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

/// Takes the "T" form of the `clock` command, with or without a fraction of a second.
DateTime parseTime(std::string_view text);

// These stand before the template because its recursive calls could not find the one for float if
// it came later. On an equal match they win over the template.
QJsonValue toJson(float value);
QJsonValue toJson(DateTime time);
QJsonValue toJson(const ControlState& state);

template <class T>
QJsonValue toJson(const T& value) {
    // The first branch that fits the type is taken, so a control that is also a record gives its
    // state, not its fields. What fits none of them must be something to loop over.
    if constexpr (std::same_as<T, bool>) {
        return value;
    } else if constexpr (SaturatingNumber<T>) {
        return qint64{value.get()};
    } else if constexpr (std::same_as<T, Text>) {
        return value ? qt(*value) : QJsonValue();
    } else if constexpr (std::same_as<T, std::string>) {
        return qt(value);
    } else if constexpr (Control<T>) {
        return toJson(value.state());
    } else if constexpr (Record<T>) {
        QJsonObject object;
        forEachField(value, [&](auto name, const auto& field) { object.insert(qt(name), toJson(field)); });
        return object;
    } else {
        QJsonArray array;
        for (const auto& element : value) array.append(toJson(element));
        return array;
    }
}

/// Calls `visit` with what the path leads to.
template <class T>
void visitAt(T& value, Path path, auto&& visit) {
    // Which field is reached is known only at run time, so `visit` has to compile for the type of
    // every field and element below the root.
    if (path.empty()) return visit(value);
    bool found = false;
    if constexpr (Record<T>) {
        // The loop cannot be left early: the return just skips a field with another name. A step
        // into a number or a text compiles neither branch and ends in the throw below.
        forEachField(value, [&](auto name, auto& field) {
            if (name != path.front()) return;
            found = true;
            visitAt(field, path.subspan(1), visit);
        });
    } else if constexpr (List<std::remove_const_t<T>>) {
        const auto index = parseInteger(path.front());
        // In a list of three, "0" to "2" are found; "3", "-1" and "x" are not.
        found = index && *index >= 0 && *index < std::ssize(value);
        if (found) visitAt(value[*index], path.subspan(1), visit);
    }
    if (!found) throw std::invalid_argument(fmt::format("there is no \"{}\"", path.front()));
}

template <class T>
QJsonValue jsonAt(const T& root, Path path) {
    QJsonValue json;
    visitAt(root, path, [&](const auto& value) { json = toJson(value); });
    return json;
}

/// A record changes only in the fields given; a list's elements start from new records.
template <class T>
void assign(T& value, const QJsonValue& json) {
    const auto require = [](bool fits, std::string_view kind) {
        if (!fits) throw std::invalid_argument(fmt::format("expected {}", kind));
    };
    if constexpr (std::same_as<T, bool>) {
        require(json.isBool(), "true or false");
        value = json.toBool();
    } else if constexpr (std::same_as<T, float>) {
        require(json.isDouble(), "a number");
        value = static_cast<float>(json.toDouble());
    } else if constexpr (SaturatingNumber<T>) {
        // A value that is not whole gives the default, so 2.5 reads as 0 and then as 1, and the
        // two differ. A number too large for T is clamped by T(number) and no longer equals
        // itself: 3000000000 becomes 2147483647 in 32 bits.
        const std::int64_t number = json.toInteger();
        require(json.isDouble() && number == json.toInteger(1) && T(number) == number, "a whole number that fits");
        value = number;
    } else if constexpr (std::same_as<T, Text>) {
        require(json.isString() || json.isNull(), "a text or null");
        value = json.isNull() ? Text() : Text(json.toString().toStdString());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = parseTime(json.toString().toStdString());
    } else if constexpr (Record<T>) {
        require(json.isObject(), "an object");
        const QJsonObject object = json.toObject();
        // Fields are changed one after another, so a later entry that does not fit leaves the
        // earlier ones changed. A caller that needs all or nothing passes a copy, as `setAt` does.
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            const std::string name = entry.key().toStdString();
            // The key is a single step and is not split at dots; an unknown one makes `visitAt`
            // throw.
            const std::string_view path[] = {name};
            visitAt(value, path, [&](auto& field) { assign(field, entry.value()); });
        }
    } else {
        require(json.isArray() || json.isNull(), "an array");
        const QJsonArray array = json.toArray();
        // Starting afresh means that fields missing from an element's object get their defaults,
        // not what stood at that index before.
        value = {};
        // A list that can be resized takes the array's length. One of fixed size keeps its own:
        // two values for three places leave the third new, and four throw.
        if constexpr (requires { value.resize(0); }) value.resize(array.size());
        require(array.size() <= std::ssize(value), "a shorter array");
        for (qsizetype i = 0; i < array.size(); ++i) assign(value[i], array[i]);
    }
}

}  // namespace yunjie::playtest
