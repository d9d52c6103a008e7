/*
 * Lets a QML element follow one control of the scene. Once the component is complete, lookUp
 * resolves the name and field to a member. Then refresh, run from there and by the bridge's sync,
 * compares the member's state with the copy held here and signals only what differs.
 */
#include "host/ControlView.h"

#include <QQmlInfo>

#include "host/StyledText.h"

namespace yunjie {
namespace {

/// Whether it had to be changed.
bool update(auto& held, const auto& fresh) {
    if (held == fresh) return false;
    held = fresh;
    return true;
}

// A switch reads as 1 or 0, a float as itself, and a state with neither as 0.
double numberOf(const ControlState& state) {
    if (const bool* isOn = std::get_if<bool>(&state.value)) return *isOn;
    const float* share = std::get_if<float>(&state.value);
    return share ? *share : 0;
}

}  // namespace

void ControlView::componentComplete() {
    complete = true;
    lookUp();
}

void ControlView::setName(const QString& newName) {
    name = newName;
    lookUp();
    Q_EMIT targetChanged();
}

void ControlView::setField(const QString& newField) {
    field = newField;
    fieldName = newField.toStdString();
    lookUp();
    Q_EMIT targetChanged();
}

void ControlView::setRow(int newRow) {
    row = newRow;
    // The member does not depend on the row, so a new row needs a fresh read but no new lookup.
    if (member) refresh();
    Q_EMIT rowChanged();
}

void ControlView::lookUp() {
    // QML sets the properties one after another. A lookup with the name set and the field still to
    // come could report an error that is none.
    if (!complete) return;
    follow(name, this);
    if (!member) return;
    // Row 0 is read only to test the field name, since refresh dereferences what readRow returns.
    if (field.isEmpty() ? !member->read : !member->readRow || !member->readRow(0, fieldName)) {
        qmlWarning(this) << "there is no control " << name << " " << field;
        member = nullptr;
        return;
    }
    refresh();
}

void ControlView::refresh() {
    const ControlState state =
        field.isEmpty() ? member->read() : *member->readRow(static_cast<std::size_t>(row), fieldName);
    // All of the state is copied before QML hears of any: what QML does then may end the texts that it points to.
    const bool newText = update(utf8, state.text.value_or(""));
    const bool newColor = update(colorName, state.color);
    const bool newShown = update(shown, state.shown.value_or(true));
    const bool newInteractable = update(interactable, state.interactable.value_or(true));
    const bool newValue = update(value, numberOf(state));

    if (newColor) {
        const auto color = parseColor(colorName);
        // A colour that cannot be parsed leaves the tint empty.
        tint = color ? readableName(*color) : "";
        Q_EMIT tintChanged();
    }
    if (newText) Q_EMIT textChanged();
    if (newShown) Q_EMIT shownChanged();
    if (newInteractable) Q_EMIT interactableChanged();
    if (newValue) Q_EMIT valueChanged();
}

void ControlView::write(const QString& typed) {
    if (member && member->write) member->write(typed.toStdString());
}

}  // namespace yunjie
