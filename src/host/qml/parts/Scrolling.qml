import QtQuick
import Yunjie

// Gives a view its mouse wheel, which moves it at once, and a mark that shows how much more there is.
MouseArea {
    required property Flickable view
    readonly property real overflow: view.contentHeight - view.height

    parent: view
    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        const step = (wheel.pixelDelta.y || wheel.angleDelta.y * 0.75) / Theme.scale
        view.contentY = view.originY + Math.max(0, Math.min(overflow, view.contentY - view.originY - step))
    }

    Rectangle {
        visible: parent.overflow > 1
        x: parent.width - width
        y: visible ? (parent.height - height) * (view.contentY - view.originY) / parent.overflow : 0
        width: 3
        height: visible ? Math.max(24, parent.height * view.height / view.contentHeight) : 0
        color: Theme.gold
        opacity: 0.45
    }
}
