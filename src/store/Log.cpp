/*
 * Each line is built in a fixed buffer and handed to standard error in one write, provided that
 * poll reports room for it. A Tally gathers its events into a count and logs them through the same
 * function.
 */
#include "store/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <mutex>

namespace yunjie::store {

void logLine(std::string_view what, std::string_view detail) noexcept {
    // A pipe that has any room takes this much without waiting.
    std::array<char, PIPE_BUF> line;
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto time = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    // One byte is kept back for the newline, so a detail that is too long is cut and the line
    // still ends properly.
    char* end = fmt::format_to_n(line.data(), line.size() - 1, "{:%Y-%m-%dT%H:%M:%S}.{:03}Z store: {}: {}", utc,
                                 now.time_since_epoch().count() % 1000, what, detail)
                    .out;
    *end++ = '\n';

    static std::mutex mutex;
    // Covers both poll and write: otherwise two threads could see the same room, and the second
    // would block.
    const std::lock_guard lock(mutex);
    pollfd log{STDERR_FILENO, POLLOUT};
    if (::poll(&log, 1, 0) != 1 || log.revents != POLLOUT) return;
    [[maybe_unused]] const ssize_t written = ::write(log.fd, line.data(), end - line.data());
}

void Tally::writeLine() noexcept {
    try {
        logLine(what, fmt::format("{} {} since the last such line; the latest {}", since, units, latestSeen));
    } catch (const std::exception&) {
        return;
    }
    since = 0;
    lastLine = std::chrono::steady_clock::now();
}

void Tally::flush() noexcept {
    const std::lock_guard lock(mutex);
    if (since > 0 && std::chrono::steady_clock::now() - lastLine >= std::chrono::seconds(1)) writeLine();
}

}  // namespace yunjie::store
