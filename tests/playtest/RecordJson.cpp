/*
 * Converts the types whose JSON form is not simply their fields: times, floats and the state of a
 * control.
 */
#include "playtest/RecordJson.h"

#include <algorithm>

namespace yunjie::playtest {

DateTime parseTime(std::string_view text) {
    // Without a dot this is the text's length, so the fraction below is an empty text, which
    // converts to 0; ".25" adds a quarter of a second.
    const auto dot = std::min(text.find('.'), text.size());
    const auto time = DateTime::parse(text.substr(0, dot));
    if (!time) throw std::invalid_argument("expected a time such as 2026-03-02T09:00:00");
    const std::chrono::duration<double> fraction(qt(text.substr(dot)).toDouble());
    return *time + std::chrono::round<DateTime::Span>(fraction);
}

// The shortest decimal that reads back as the same float: 0.7, not 0.699999988.
QJsonValue toJson(float value) { return std::isfinite(value) ? qt(fmt::to_string(value)).toDouble() : QJsonValue(); }

// The T in place of the space gives the form that `parseTime` asks for.
QJsonValue toJson(DateTime time) { return qt(time.text()).replace(' ', 'T'); }

// A property that the control does not have is left out, not given as null.
QJsonValue toJson(const ControlState& state) {
    QJsonObject object;
    if (state.text) object["text"] = qt(*state.text);
    if (state.shown) object["shown"] = *state.shown;
    if (state.interactable) object["interactable"] = *state.interactable;
    if (const float* share = std::get_if<float>(&state.value)) object["value"] = toJson(*share);
    if (const bool* isOn = std::get_if<bool>(&state.value)) object["value"] = *isOn;
    if (!state.color.empty()) object["color"] = qt(state.color);
    return object;
}

}  // namespace yunjie::playtest
