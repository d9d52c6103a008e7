#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DateTime.h"

namespace yunjie {

class Files;

/// The stored settings: ints and texts by key, on disk as soon as they are set. If the disk refuses, the value
/// still holds for this run and is written with the next change.
class Prefs {
public:
    using Value = std::variant<int, std::string>;

    explicit Prefs(Files& files);

    /// Null when the key is missing.
    const Value* find(std::string_view key) const;

    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    /// A date that is missing or does not parse reads as the minimum date.
    DateTime getDate(std::string_view key) const;

    void set(std::string_view key, Value value);
    void setDate(std::string_view key, DateTime date) { set(key, date.text()); }

    void remove(std::string_view key);
    void deleteAll();

private:
    void write();

    Files& files;
    std::map<std::string, Value, std::less<>> values;
    bool unwritten = false;
};

}  // namespace yunjie
