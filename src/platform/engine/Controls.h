// Controls are data. A component owns them as plain members and writes them; the window shows what it finds
// there. A list is a `std::vector` of rows, and a row is a struct that lists its controls with `FIELDS`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Numbers.h"

namespace yunjie {

/// What any control looks like from outside. The texts point into the control.
struct ControlState {
    std::optional<std::string_view> text;
    std::optional<bool> shown;
    std::optional<bool> interactable;
    std::variant<std::monostate, float, bool> value;
    std::string_view color;
};

template <class T>
concept Control = requires(const T& control) {
    { control.state() } -> std::same_as<ControlState>;
};

/// Anything that is only shown or hidden: a panel, a notice, a mark.
struct Object {
    bool shown = false;

    ControlState state() const { return {.shown = shown}; }
};

struct Label {
    /// May hold `color` and `size` tags.
    std::string text;
    bool shown = true;
    /// A colour as a tag would give it; empty leaves it to the theme.
    std::string color;

    ControlState state() const { return {.text = text, .shown = shown, .color = color}; }
};

struct Button {
    bool interactable = true;
    bool shown = true;
    /// Empty where the scene words the button.
    std::string text;

    ControlState state() const { return {.text = text, .shown = shown, .interactable = interactable}; }
};

/// A gauge or a scroll bar, from 0 to 1.
struct Slider {
    float value = 0;

    /// A gauge without a maximum is empty.
    void show(Int64 part, Int64 whole) {
        const float share = whole > 0 ? toFloat(part) / toFloat(whole) : 0;
        value = share < 0 ? 0 : share > 1 ? 1 : share;
    }

    ControlState state() const { return {.value = value}; }
};

struct Toggle {
    bool isOn = false;

    ControlState state() const { return {.value = isOn}; }
};

/// The one control that the window writes.
struct InputField {
    std::string text;

    ControlState state() const { return {.text = text}; }
};

struct Picture {
    /// A file under assets/, without its ending: "monsters/greenSlime".
    std::string name;

    ControlState state() const { return {.text = name}; }
};

}  // namespace yunjie
