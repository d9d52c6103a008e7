/*
 * Keeps the settings in a map and rewrites the whole file on a change. The constructor parses what
 * write produced, and the typed getters go through find. The flag for a failed write makes the
 * next set try again, even with an equal value.
 */
#include "platform/Prefs.h"

#include <iomanip>
#include <sstream>
#include <system_error>

#include "platform/DebugLog.h"
#include "platform/Files.h"

namespace yunjie {
namespace {

// One entry a line: a quoted key, then a number or a quoted text.
const std::string fileName = "prefs.txt";

}  // namespace

Prefs::Prefs(Files& dataFiles) : files(dataFiles) {
    // A missing file reads as empty text and leaves no settings.
    std::istringstream in(files.read(fileName).value_or(""));
    // Skipping the blanks lets peek see the value's first character: a quote means a text,
    // anything else is tried as an int. An entry that parses as neither fails the stream and ends
    // the loop, with the earlier entries kept.
    for (std::string key; in >> std::quoted(key) >> std::ws;) {
        if (std::string text; in.peek() == '"' && in >> std::quoted(text)) {
            values[key] = text;
        } else if (int number = 0; in >> number) {
            values[key] = number;
        }
    }
}

const Prefs::Value* Prefs::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int Prefs::getInt(std::string_view key, int fallback) const {
    // get_if gives null for a null pointer as well as for the other type, so a missing key and a
    // text both yield the fallback.
    const int* number = std::get_if<int>(find(key));
    return number ? *number : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

DateTime Prefs::getDate(std::string_view key) const { return DateTime::parse(getString(key)).value_or(DateTime()); }

void Prefs::set(std::string_view key, Value value) {
    // An int 1 and a text "1" are different values, so replacing one with the other is written.
    if (const Value* old = find(key); old && *old == value && !unwritten) return;
    values.insert_or_assign(std::string(key), std::move(value));
    write();
}

void Prefs::remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) write();
}

void Prefs::deleteAll() {
    values.clear();
    write();
}

void Prefs::write() {
    std::ostringstream out;
    for (const auto& [key, value] : values) {
        // Quoting escapes quotes and backslashes, so a key or text that contains them reads back
        // unchanged.
        out << std::quoted(key) << ' ';
        if (const int* number = std::get_if<int>(&value)) {
            out << *number << '\n';
        } else {
            out << std::quoted(std::get<std::string>(value)) << '\n';
        }
    }
    try {
        files.replace(fileName, out.str());
        unwritten = false;
    } catch (const std::system_error& error) {
        // The error stops here; callers of set never see it, and the map keeps the new value.
        unwritten = true;
        debugLog("The stored settings could not be written: {}", error.what());
    }
}

}  // namespace yunjie
