#include "store/Log.h"

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <mutex>

namespace yunjie::store {

void logLine(std::string_view what, std::string_view detail) noexcept {
    // A pipe that has any room takes this much without waiting.
    std::array<char, PIPE_BUF> line;
    char* end = fmt::format_to_n(line.data(), line.size() - 1, "store: {}: {}", what, detail).out;
    *end++ = '\n';

    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    pollfd log{STDERR_FILENO, POLLOUT};
    if (::poll(&log, 1, 0) != 1 || log.revents != POLLOUT) return;
    [[maybe_unused]] const ssize_t written = ::write(log.fd, line.data(), end - line.data());
}

}  // namespace yunjie::store
