#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Task.h"
#include "platform/services/DateTime.h"

namespace yunjie {

class FileWriter;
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

    /// Reads from `dataFiles`, and writes through `writer`.
    Prefs(Files& dataFiles, FileWriter& writer) : files(dataFiles), writer(writer) {}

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

    // For what has no counterpart in the record. Written at once, or after the record that is being written, or,
    // if the disk refuses, with the next write.
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Has the writer replace the record's file, and in the same step write all that is waiting. Answers once that
    /// is on the disk, or fails with the disk's error. The `markers` are set only when it succeeds.
    Future<> writeWithRecord(const std::string& recordFile, std::string bytes, Values markers = {});

private:
    void writeWithoutMarkers();

    /// After a write of the record with the settings `written`. A record written alone leaves the settings as they
    /// were, even when it fails.
    void heardOfSettings(std::exception_ptr error, const Values& written, const Values& markers,
                         std::uint64_t changesBefore);

    /// Numbers the change of a setting.
    void changed(std::string_view key);

    Files& files;
    FileWriter& writer;
    Values values;
    /// The values without the markers that are waiting.
    Values writable;
    /// What the file holds once what is being written is there. Unknown after a write with the record has failed,
    /// since that may yet be completed.
    std::optional<Values> onDisk;
    /// A write of the values alone failed, so the file may hold less than `onDisk`.
    bool settingsFailed = false;
    /// Records being written. Until they are, no markers can be told from the rest, and nothing is written alone.
    int recordsWriting = 0;
    /// How many times a setting has been set or removed, and the number of the latest change of each key, so that a
    /// record that is written keeps what was set after its settings were taken, and only that.
    std::uint64_t changes = 0;
    std::map<std::string, std::uint64_t, std::less<>> changedAt;
};

}  // namespace yunjie
