import QtQuick
import QtQuick.Layouts
import Yunjie

// A button with words, an icon or both. Its action's offer gives the second line: why it is locked, which also dims
// it, or its terms. One that destroys something asks for a second tap, and says what it would destroy.
Tap {
    id: button
    property string text: control.text
    property string icon
    // A second, smaller line for a button whose action states no terms: where it leads, say.
    property string detail
    // Set where the page shows the terms and the warning beside the button, which then shows its detail instead, and
    // keeps its own words while it is armed.
    property bool offerBeside: false
    property bool primary: false
    property int size: Theme.body
    readonly property bool golden: primary && interactable && !armed && !locked
    readonly property string secondLine: locked ? whyLocked : offerBeside ? detail : terms || detail

    Layout.fillWidth: true
    implicitWidth: Math.max(Theme.touch, content.implicitWidth + 2 * Theme.pad)
    implicitHeight: secondLine ? 52 : 44

    Surface {
        anchors.fill: parent
        color: {
            const face = button.armed ? Theme.deepDanger : button.golden ? Theme.gold : Theme.raised
            return !button.interactable ? Theme.bar : button.pressed ? Qt.darker(face, 1.25) : face
        }
        border.color: button.golden ? Theme.deepGold
                    : button.warning && button.interactable ? Theme.deepDanger : Theme.line
    }
    RowLayout {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - Theme.gap)
        spacing: 6

        Icon { name: button.armed ? "" : button.icon; size: 22; opacity: title.opacity }
        // Its lines take only their own width: one that filled a wider column would stand taller than its words.
        ColumnLayout {
            spacing: -2

            Label {
                id: title
                opacity: button.interactable ? 1 : 0.55
                words: button.armed && !button.offerBeside ? button.warning : button.text
                size: button.size
                bold: button.golden
                ink: button.golden ? Theme.inkOnGold : Theme.ink
                shrink: true
                centered: true
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                visible: words !== ""
                words: button.armed ? "再点一次确认" : button.secondLine
                size: Theme.tiny
                ink: button.golden ? Theme.inkOnGold : button.armed ? Theme.ink : Theme.muted
                shrink: true
                centered: true
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
