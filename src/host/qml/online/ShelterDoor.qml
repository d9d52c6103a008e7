import QtQuick
import QtQuick.Layouts
import Yunjie

// One of the eight shelters. A tap joins it.
Tap {
    id: door
    required property int index
    property bool homeless
    readonly property int number: index + 1

    action: "Help.join" + number
    name: "Help.help" + number + "Button"
    implicitHeight: content.implicitHeight + 2 * Theme.gap

    Control { id: home; name: "Help.isHome" + door.number }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: door.pressed || home.shown ? Theme.raised : Theme.card
        border.color: home.shown ? Theme.gold : Theme.line
    }
    ColumnLayout {
        id: content
        anchors { fill: parent; margins: Theme.gap; leftMargin: 4; rightMargin: 4 }
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: ["mana", "attack", "defence", "health"][door.index] ?? "experience"
            size: door.homeless ? 56 : 32
        }
        Label { name: "Help.help" + door.number + "Text"; bold: true; shrink: true; centered: true }
        Hint { name: "Help.promise" + door.number; size: Theme.tiny; shrink: true; centered: true }
        Heading { visible: door.homeless; Layout.topMargin: Theme.gap; words: "加入"; centered: true }
    }
}
