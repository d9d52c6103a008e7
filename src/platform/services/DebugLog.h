// The developers' log. Players never see it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace yunjie {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere else. An empty sink means standard error again.
void setLogSink(LogSink sink);

void writeLogLine(std::string_view line);

template <class... Values>
void debugLog(fmt::format_string<Values...> format, Values&&... values) {
    writeLogLine(fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace yunjie
