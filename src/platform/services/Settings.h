#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yunjie {

extern const std::string_view applicationVersion;

/// The text of settings.conf, which documents every setting.
extern const std::string_view defaultSettings;

struct SettingsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Identities, keys, markers and addresses: what an operator may change and a player does not.
class Settings {
public:
    Settings();

    /// Takes the "key = value" lines of a settings file; `origin` names the file in a `SettingsError`.
    void read(std::string_view lines, std::string_view origin);

    /// Throws `SettingsError` for an unknown key or a value that does not suit it.
    void set(std::string_view key, std::string_view value);

    const std::string& text(std::string_view key) const;
    std::int64_t number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace yunjie
