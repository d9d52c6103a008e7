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

    /// `latest` tells of this one, for the line that counts it.
    void count(const auto& latest) noexcept {
        const std::lock_guard lock(mutex);
        ++since;
        try {
            latestSeen = latest();
        } catch (const std::exception&) {
            // The line tells of the one before.
        }
        if (std::chrono::steady_clock::now() - lastLine >= std::chrono::seconds(1)) writeLine();
    }

    /// Logs what has been counted since the last line, once a second has passed since it: called now and then, so
    /// that what came at the end of a flood is in the log too.
    void flush() noexcept;

private:
    /// With the mutex held.
    void writeLine() noexcept;

    const char* const what;
    const char* const units;
    std::mutex mutex;
    std::size_t since = 0;
    std::string latestSeen;
    std::chrono::steady_clock::time_point lastLine{};
};

}  // namespace yunjie::store
