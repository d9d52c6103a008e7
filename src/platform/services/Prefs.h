#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/DateTime.h"

namespace yunjie {

class Files;

/// The stored settings: ints and texts by key. A value holds from the moment that it is given, whether or not the
/// disk takes it.
///
/// Most of them are markers: they say that something in the save record has happened, such as today's reward being
/// paid. A marker reaches the disk only together with the record, so no crash or full disk can keep one without the
/// other.
class Prefs {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Prefs(Files& dataFiles) : files(dataFiles) {}

    /// A line that cannot be understood costs only itself. Throws if the file cannot be read.
    void load();

    /// Null when the key is missing.
    const Value* find(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    /// A date that is missing or does not parse reads as the minimum date.
    DateTime getDate(std::string_view key) const;

    // Markers. They wait for `writeWithRecord`.
    void mark(std::string_view key, Value value) { values.insert_or_assign(std::string(key), std::move(value)); }
    void clear() { values.clear(); }

    // For what has no counterpart in the record. Written at once or, if the disk refuses, with the next write.
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Replaces the record's file, and in the same step writes all that is waiting. The `markers` are set only if
    /// this succeeds. Throws if the disk fails.
    void writeWithRecord(const std::string& recordFile, std::string_view bytes, Values markers = {});

private:
    void writeWithoutMarkers();

    Files& files;
    Values values;
    /// The values without the markers that are waiting.
    Values writable;
    /// What the file holds. Unknown after a write with the record has failed, since that may yet be completed.
    std::optional<Values> onDisk;
};

}  // namespace yunjie
