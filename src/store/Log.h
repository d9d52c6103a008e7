#pragma once

#include <string_view>

namespace yunjie::store {

/// Writes to standard error. Never throws and never waits: a line that cannot be written at once is dropped.
void logLine(std::string_view what, std::string_view detail) noexcept;

}  // namespace yunjie::store
