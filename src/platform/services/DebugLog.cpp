#include "platform/services/DebugLog.h"

#include <cstdio>

namespace yunjie {
namespace {

LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) { currentSink = std::move(sink); }

void writeLogLine(std::string_view line) {
    if (currentSink) return currentSink(line);
    // Not fmt::print, which throws when the terminal is gone.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace yunjie
