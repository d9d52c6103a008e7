/*
 * Keeps the log as one string beside the byte offset at which each line starts, so a line is cut
 * out without searching the text before it. The limit is tested against a separate count in UTF-16
 * units.
 */
#include "platform/engine/FightLog.h"

#include "platform/engine/Text.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

constexpr std::size_t maxLength = 15'000;

}  // namespace

void FightLog::addTimed(fmt::string_view format, fmt::format_args values) {
    append(now().timeText());
    fmt::memory_buffer piece;
    fmt::vformat_to(fmt::appender(piece), format, values);
    append({piece.data(), piece.size()});
}

void FightLog::append(std::string_view piece) {
    length += utf16Length(piece);
    while (!piece.empty()) {
        if (whole.empty() || whole.back() == '\n') lineStarts.push_back(whole.size());
        // Without a break, min picks the last byte and the whole rest goes in; "a\nb" goes in as
        // "a\n" and then "b".
        const std::string_view upToBreak = piece.substr(0, std::min(piece.find('\n'), piece.size() - 1) + 1);
        whole += upToBreak;
        piece.remove_prefix(upToBreak.size());
    }
}

void FightLog::clear() {
    whole.clear();
    lineStarts.clear();
    length = 0;
}

void FightLog::limitLength() {
    if (length > maxLength) clear();
}

std::string_view FightLog::line(std::size_t index) const {
    const std::string_view rest = std::string_view(whole).substr(lineStarts.at(index));
    return rest.substr(0, rest.find('\n'));
}

}  // namespace yunjie
