import QtQuick
import QtQuick.Layouts
import Yunjie

// One of the eight shelters. A tap joins it, unless the player is in one already.
Tap {
    id: door
    required property int index
    property bool homeless
    readonly property int number: index + 1
    // A lock longer than a word, such as an action that waits for the store, takes the promise's line, where it has
    // the width of the door.
    readonly property bool saysWhyBelow: locked && whyLocked.length > 4

    action: "Help.join" + number
    name: "Help.help" + number + "Button"
    implicitHeight: homeless ? 84 : 64

    Control { id: home; name: "Help.isHome" + door.number }
    Surface {
        anchors.fill: parent
        color: door.pressed || home.shown ? Theme.raised : Theme.card
        border.color: home.shown ? Theme.gold : Theme.line
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Icon { name: ["mana", "attack", "defence", "health"][door.index] ?? "experience"; size: 44 }
        ColumnLayout {
            spacing: 0

            Label { name: "Help.help" + door.number + "Text"; size: Theme.heading; bold: true; shrink: true }
            Hint { visible: !door.saysWhyBelow; name: "Help.promise" + door.number; shrink: true }
            Hint { visible: door.saysWhyBelow; words: door.whyLocked; shrink: true }
        }
        Heading { visible: !door.locked; words: "加入"; Layout.fillWidth: false }
        Hint {
            visible: door.locked && !door.saysWhyBelow
            words: door.whyLocked
            ink: home.shown ? Theme.gold : Theme.muted
            Layout.fillWidth: false
        }
    }
}
