#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Controls.h"

namespace yunjie {

/// The log of a fight: one rich text that grows at its end. The window shows it as a list of lines.
class FightLog {
public:
    /// Appends the local time and then the text.
    template <class... Values>
    void add(fmt::format_string<const Values&...> format, const Values&... values) {
        addTimed(format, fmt::make_format_args(values...));
    }

    /// Appends the text as it stands, with no time in front.
    void append(std::string_view piece);

    void clear();

    /// Empties a log that has grown past its limit.
    void limitLength();

    const std::string& text() const { return whole; }
    std::size_t lineCount() const { return lineStarts.size(); }
    std::string_view line(std::size_t index) const;

    ControlState state() const { return {.text = whole, .shown = true}; }

private:
    void addTimed(fmt::string_view format, fmt::format_args values);

    std::string whole;
    std::vector<std::size_t> lineStarts;
    std::size_t length = 0;
};

}  // namespace yunjie
