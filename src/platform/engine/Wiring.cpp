/*
 * Turns an input field or a fight log into a `Member` whose functions look at the control at each
 * call; they capture it by reference, so it must outlive the member.
 */
#include "platform/engine/Wiring.h"

namespace yunjie {

Member memberFor(InputField& field) {
    return {.read = [&field] { return field.state(); },
            .write = [&field](std::string text) { field.text = std::move(text); }};
}

Member memberFor(const FightLog& log) {
    return {.read = [&log] { return log.state(); },
            .rowCount = [&log] { return log.lineCount(); },
            .readRow = [&log](std::size_t row, std::string_view field) -> std::optional<ControlState> {
                if (field != "line") return std::nullopt;
                return ControlState{.text = row < log.lineCount() ? log.line(row) : ""};
            }};
}

}  // namespace yunjie
