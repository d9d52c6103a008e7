import QtQuick
import QtQuick.Layouts
import Yunjie

// The way into a panel, where several stand side by side.
Tap {
    id: tile
    property string icon
    property string title

    Layout.fillWidth: true
    implicitHeight: 70

    Surface {
        anchors.fill: parent
        color: tile.pressed ? Theme.raised : Theme.card
        border.color: Theme.line
    }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 8; name: tile.icon; size: 34 }
    Label { y: 44; width: parent.width; words: tile.title; size: Theme.small; centered: true; shrink: true }
}
