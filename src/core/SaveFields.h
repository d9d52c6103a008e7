// The body of a save file: the fields of its records, one after another in the order of their `FIELDS`, with
// nothing between them. A number lies as it does in memory, a flag is one byte, a date-time is its microseconds since
// the epoch in 8 bytes, a text is a flag for its presence followed by its length in 4 bytes and its bytes, an array is
// its elements, and a list is its length in 4 bytes followed by its elements.
//
// A field that a later format added is read only from files of that format on. SaveFormat.h puts the body in a file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/SaveFormat.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Numbers.h"
#include "platform/services/DateTime.h"

namespace yunjie::saveFields {

/// The first format of every file.
constexpr std::uint32_t firstFormat = 1;

template <Record R>
constexpr std::size_t fieldCount = R::fieldList.empty() ? 0 : std::ranges::count(R::fieldList, ',') + 1;

/// The format from which on each field of the record, by its place, is written.
template <Record R>
inline constexpr auto formatsOf = [] {
    std::array<std::uint32_t, fieldCount<R>> formats;
    formats.fill(firstFormat);
    if constexpr (requires { R::addedFields; }) {
        const auto& names = fieldNames<R, fieldCount<R>>;
        for (const AddedField& added : R::addedFields) {
            const auto at = std::ranges::find(names, added.name);
            // Not a constant expression, so that a misspelt name or a format before the first does not compile.
            if (at == names.end() || added.format <= firstFormat) throw "an added field is not a later field";
            formats[static_cast<std::size_t>(at - names.begin())] = added.format;
        }
    }
    return formats;
}();

template <Record R>
using FieldTypes = decltype(std::declval<R&>().withFields(
    [](auto&... fields) { return std::tuple<std::remove_cvref_t<decltype(fields)>...>(); }));

/// The newest format that a type names, in its own fields or in those of the records inside it.
template <class T>
constexpr std::uint32_t newestFormatIn() {
    if constexpr (Record<T>) {
        std::uint32_t newest = firstFormat;
        for (const std::uint32_t format : formatsOf<T>) newest = std::max(newest, format);
        return [newest]<class... F>(std::type_identity<std::tuple<F...>>) {
            return std::max({newest, newestFormatIn<F>()...});
        }(std::type_identity<FieldTypes<T>>());
    } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, Text>) {
        return newestFormatIn<typename T::value_type>();
    } else {
        return firstFormat;
    }
}

using Length = std::uint32_t;

inline void require(bool condition, const char* fault) {
    if (!condition) throw DamagedSave(fault);
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || SaturatingNumber<T>;

class Writer {
public:
    std::string bytes;

    void put(Plain auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void put(DateTime time) { put(std::int64_t{time.sinceEpoch.count()}); }

    void put(const Text& text) {
        put(text.has_value());
        if (!text) return;
        put(static_cast<Length>(text->size()));
        bytes += *text;
    }

    template <std::size_t size>
    void put(const std::array<Text, size>& texts) {
        for (const Text& text : texts) put(text);
    }

    template <class T>
    void put(const std::vector<T>& list) {
        put(static_cast<Length>(list.size()));
        for (const T& element : list) put(element);
    }

    void put(const Record auto& record) {
        forEachField(record, [this](auto, const auto& field) { put(field); });
    }
};

/// Reads the fields of a file of the given format. Believes no length before it has the bytes to match.
class Reader {
public:
    Reader(std::string_view bytes, std::uint32_t fileFormat) : rest(bytes), format(fileFormat) {}

    bool atEnd() const { return rest.empty(); }

    std::string_view take(std::size_t count) {
        require(count <= rest.size(), "it ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T next() {
        T value{};
        get(value);
        return value;
    }

private:
    void get(Plain auto& value) { std::memcpy(static_cast<void*>(&value), take(sizeof value).data(), sizeof value); }

    void get(bool& flag) {
        const auto byte = next<std::uint8_t>();
        require(byte <= 1, "a flag is neither true nor false");
        flag = byte == 1;
    }

    void get(DateTime& time) {
        time = {DateTime::Span(next<std::int64_t>())};
        require(time.isValid(), "a date lies outside the calendar");
    }

    void get(Text& text) { text = next<bool>() ? Text(std::string(take(next<Length>()))) : Text(); }

    template <std::size_t size>
    void get(std::array<Text, size>& texts) {
        for (Text& text : texts) get(text);
    }

    template <class T>
    void get(std::vector<T>& list) {
        const auto length = next<Length>();
        // Elements without fields use up no bytes, so only this ends a list of them.
        require(length <= (std::is_empty_v<T> ? 1024 : rest.size()), "a list is absurdly long");
        for (Length i = 0; i < length; ++i) get(list.emplace_back());
    }

    template <Record R>
    void get(R& record) {
        std::size_t at = 0;
        forEachField(record, [this, &at](auto, auto& field) {
            if (formatsOf<R>[at++] <= format) get(field);
        });
    }

    std::string_view rest;
    std::uint32_t format;
};

/// The body of a file of the newest format.
std::string encode(const Record auto& root) {
    Writer fields;
    fields.put(root);
    return std::move(fields.bytes);
}

/// Reads a body of the given format whole, or throws `DamagedSave`.
template <Record R>
R decode(std::string_view fields, std::uint32_t format) {
    Reader reader(fields, format);
    auto root = reader.next<R>();
    require(reader.atEnd(), "something follows the record");
    return root;
}

}  // namespace yunjie::saveFields
