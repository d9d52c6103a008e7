#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace yunjie::store {

/// Writes a line to standard error, after the time in UTC. Never throws and never waits: a line that cannot be written
/// at once is dropped. No line holds a password, a token or a body.
void logLine(std::string_view what, std::string_view detail) noexcept;

/// Counts what a flood may bring, and logs it one line a second at most, however hard the flood. Never throws: while
/// memory is too short for the line, the count goes on to the next.
class Tally {
public:
    Tally(const char* event, const char* counted) : what(event), units(counted) {}

    /// `latest` tells of this one, and is asked only for a line.
    void count(const auto& latest) noexcept {
        const std::lock_guard lock(mutex);
        ++since;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastLine < std::chrono::seconds(1)) return;
        try {
            const std::string detail = latest();
            logLine(what, counted(detail));
        } catch (const std::exception&) {
            return;
        }
        since = 0;
        lastLine = now;
    }

    /// Logs what has been counted since the last line, once a second has passed since it: called now and then, so
    /// that what came at the end of a flood is in the log too.
    void flush() noexcept;

private:
    /// What the line says after the event's name; nothing of the latest where it is empty.
    std::string counted(std::string_view latest) const;

    const char* const what;
    const char* const units;
    std::mutex mutex;
    std::size_t since = 0;
    std::chrono::steady_clock::time_point lastLine{};
};

}  // namespace yunjie::store
