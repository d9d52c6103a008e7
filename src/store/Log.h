#pragma once

#include <string_view>

namespace yunjie::store {

/// Writes a line to standard error, after the time in UTC. Never throws and never waits: a line that cannot be written
/// at once is dropped. No line holds a password, a token or a body.
void logLine(std::string_view what, std::string_view detail) noexcept;

}  // namespace yunjie::store
