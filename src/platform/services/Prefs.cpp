#include "platform/services/Prefs.h"

#include <system_error>
#include <utility>

#include "platform/engine/Text.h"
#include "platform/services/DebugLog.h"
#include "platform/services/FileWriter.h"
#include "platform/services/Files.h"

namespace yunjie {
namespace {

// One entry a line: a quoted key, then a number or a quoted text. A backslash escapes itself, a quote, and "n" for a
// line break.
const std::string fileName = "prefs.txt";

std::string inQuotes(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

/// Takes a quoted text, and the blanks after it, off the front of the line.
std::optional<std::string> takeQuoted(std::string_view& line) {
    if (!line.starts_with('"')) return std::nullopt;
    std::string text;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line = trimmed(line.substr(at + 1));
            return text;
        }
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        if (escaped) ++at;
        text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    return std::nullopt;
}

std::optional<Prefs::Value> parseValue(std::string_view rest) {
    if (const auto number = parseInteger(rest); number && std::in_range<int>(*number)) return static_cast<int>(*number);
    const auto text = takeQuoted(rest);
    return text && rest.empty() ? std::optional<Prefs::Value>(*text) : std::nullopt;
}

std::string textOf(const Prefs::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        text += fmt::format("{} {}\n", inQuotes(key),
                            number ? std::to_string(*number) : inQuotes(std::get<std::string>(value)));
    }
    return text;
}

}  // namespace

void Prefs::load() {
    files.finishReplacing();
    const std::string text = files.read(fileName).value_or("");
    for (std::string_view line : split(text, '\n')) {
        line = trimmed(line);
        const auto key = takeQuoted(line);
        if (const auto value = parseValue(line); key && value) values[*key] = *value;
    }
    onDisk = writable = values;
}

const Prefs::Value* Prefs::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const int* number = std::get_if<int>(find(key));
    return number ? *number : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

DateTime Prefs::getDate(std::string_view key) const { return DateTime::parse(getString(key)).value_or(DateTime()); }

void Prefs::set(std::string_view key, Value value) {
    values[std::string(key)] = writable[std::string(key)] = std::move(value);
    changed(key);
    writeWithoutMarkers();
}

void Prefs::remove(std::string_view key) {
    values.erase(std::string(key));
    writable.erase(std::string(key));
    changed(key);
    writeWithoutMarkers();
}

void Prefs::changed(std::string_view key) { changedAt.insert_or_assign(std::string(key), ++changes); }

void Prefs::writeWithoutMarkers() {
    if (recordsWriting > 0 || !onDisk || (onDisk == writable && !settingsFailed)) return;
    writer.replace({{fileName, textOf(writable)}}, [this](std::exception_ptr error) {
        if (!error) return;
        settingsFailed = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            debugLog("The stored settings could not be written: {}", failure.what());
        }
    });
    onDisk = writable;
    settingsFailed = false;
}

Future<> Prefs::writeWithRecord(const std::string& recordFile, std::string bytes, Values markers) {
    FileWriter::Contents contents{{recordFile, std::move(bytes)}};
    Values together = markers;
    together.insert(values.begin(), values.end());
    const bool withSettings = !markers.empty() || recordsWriting > 0 || onDisk != values;
    if (withSettings) contents.emplace(fileName, textOf(together));
    ++recordsWriting;

    const Promise<> answer;
    writer.replace(std::move(contents), [this, answer, withSettings, together = std::move(together),
                                         markers = std::move(markers), changesBefore = changes](auto error) {
        --recordsWriting;
        if (withSettings) heardOfSettings(error, together, markers, changesBefore);
        writeWithoutMarkers();
        if (error) return answer.reject(error);
        answer.resolve();
    });
    return answer.future();
}

void Prefs::heardOfSettings(std::exception_ptr error, const Values& written, const Values& markers,
                            std::uint64_t changesBefore) {
    if (error) return onDisk.reset();
    onDisk = written;
    settingsFailed = false;
    // The markers that went with the record can be written alone now. What was set or removed since its settings were
    // taken stays as it is. Nothing else does: a record written before this one may have changed the markers since,
    // and those are older than these.
    Values now = written;
    for (const auto& [key, when] : changedAt) {
        if (when <= changesBefore) continue;
        if (const auto found = writable.find(key); found != writable.end()) {
            now.insert_or_assign(key, found->second);
        } else {
            now.erase(key);
        }
    }
    writable = std::move(now);
    for (const auto& [key, value] : markers) values.insert_or_assign(key, value);
}

}  // namespace yunjie
