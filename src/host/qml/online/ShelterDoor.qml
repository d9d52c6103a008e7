import QtQuick
import QtQuick.Layouts
import Yunjie

// One of the eight shelters. A tap joins it, unless the player is in one already.
Tap {
    id: door
    required property int index
    property bool homeless
    readonly property int number: index + 1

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
            Hint { name: "Help.promise" + door.number; shrink: true }
        }
        Heading { visible: !door.locked; words: "加入"; Layout.fillWidth: false }
        Hint { visible: door.locked; words: door.whyLocked; ink: home.shown ? Theme.gold : Theme.muted; Layout.fillWidth: false }
    }
}
