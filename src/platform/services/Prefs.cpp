#include "platform/services/Prefs.h"

#include <system_error>
#include <utility>

#include "platform/engine/Text.h"
#include "platform/services/DebugLog.h"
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
    writeWithoutMarkers();
}

void Prefs::remove(std::string_view key) {
    values.erase(std::string(key));
    writable.erase(std::string(key));
    writeWithoutMarkers();
}

void Prefs::writeWithoutMarkers() {
    if (!onDisk || onDisk == writable) return;
    try {
        files.replace(fileName, textOf(writable));
        onDisk = writable;
    } catch (const std::system_error& error) {
        debugLog("The stored settings could not be written: {}", error.what());
    }
}

void Prefs::writeWithRecord(const std::string& recordFile, std::string_view bytes, Values markers) {
    if (markers.empty() && onDisk == values) return files.replace(recordFile, bytes);
    markers.insert(values.begin(), values.end());
    const std::string text = textOf(markers);
    onDisk.reset();
    files.replaceTogether({{recordFile, bytes}, {fileName, text}});
    onDisk = writable = values = std::move(markers);
}

}  // namespace yunjie
