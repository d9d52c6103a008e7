import QtQuick
import QtQuick.Layouts
import Yunjie

// A card that floats over the screen. Unless it must be answered, a tap beside it closes it.
Rectangle {
    id: dialog
    property string title
    property string icon
    property bool dismissible: true
    default property alias content: column.data

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            if (dialog.dismissible && Game.taps.admits(dialog, "", false, mapToItem(null, mouse.x, mouse.y)))
                Game.call("Panels.back")
        }
        onWheel: wheel => wheel.accepted = true
    }
    MouseArea { anchors.fill: card }
    Card {
        id: card
        anchors.centerIn: parent
        width: 384
        padding: 18
        spacing: Theme.pad
        border.color: Theme.deepGold

        RowLayout {
            spacing: Theme.gap

            Icon { name: dialog.icon; size: 30 }
            Heading { words: dialog.title; size: Theme.title }
            IconButton { visible: dialog.dismissible; action: "Panels.back"; icon: "close"; size: 18; caption: "关闭" }
        }
        ColumnLayout { id: column; spacing: Theme.pad }
    }
}
