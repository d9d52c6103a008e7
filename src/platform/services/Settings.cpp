/*
 * Keeps settings as text by key, starting from the defaults, which fix both the known keys and
 * which values must be integers. Lines of a settings file pass through the same parser, and `set`
 * checks each value before it replaces the old one. Reading stops at the first bad line, and the
 * lines before it stay applied.
 */
#include "platform/services/Settings.h"

#include <algorithm>

#include "platform/engine/Text.h"

namespace yunjie {
namespace {

void forEachSetting(std::string_view lines, std::string_view origin, auto take) {
    int lineNumber = 0;
    for (const std::string_view rawLine : split(lines, '\n')) {
        ++lineNumber;
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // The first `=` splits the line, so a value may contain more of them: `a = b=c` gives
            // `a` the value `b=c`.
            const auto equals = line.find('=');
            if (equals == line.npos) throw SettingsError("expected \"key = value\"");
            take(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
        } catch (const SettingsError& error) {
            // What `take` throws is caught here too, so a value refused by `set` is also reported
            // with its file and line.
            throw SettingsError(fmt::format("{}:{}: {}", origin, lineNumber, error.what()));
        }
    }
}

/// What the setting needs, if the value is not that. The value itself may be a secret, and is never repeated.
std::string_view unmetNeed(std::string_view key, std::string_view value, std::string_view defaultValue) {
    if (key == "save.scramblerKey") {
        const bool ascii = std::ranges::all_of(value, [](unsigned char byte) { return byte < 0x80; });
        return ascii && value.size() == 10 ? "" : "exactly 10 ASCII characters";
    }
    if (key == "store.address" || key == "store.secondAddress") {
        const bool usable = value.empty() || value.starts_with("http://") || value.starts_with("https://");
        return usable ? "" : "an address that starts with http:// or https://";
    }
    // The default decides the type: where it is an integer, its replacement must be one, which
    // `number` relies on.
    return parseInteger(defaultValue) && !parseInteger(value) ? "a whole number" : "";
}

}  // namespace

Settings::Settings() {
    // Stored directly and not through `set`, whose static defaults are built by this very
    // constructor.
    forEachSetting(defaultSettings, "settings.conf", [&](auto key, auto value) { values.emplace(key, value); });
}

void Settings::read(std::string_view lines, std::string_view origin) {
    forEachSetting(lines, origin, [&](auto key, auto value) { set(key, value); });
}

void Settings::set(std::string_view key, std::string_view value) {
    static const Settings defaults;
    if (const std::string_view need = unmetNeed(key, value, defaults.text(key)); !need.empty()) {
        throw SettingsError(fmt::format("{} needs {}", key, need));
    }
    // The key is surely there: `defaults.text` has thrown for an unknown one, and every object
    // starts with the same keys.
    values.find(key)->second = value;
}

const std::string& Settings::text(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) throw SettingsError(fmt::format("there is no setting \"{}\"", key));
    return found->second;
}

std::int64_t Settings::number(std::string_view key) const { return parseInteger(text(key)).value(); }

}  // namespace yunjie
