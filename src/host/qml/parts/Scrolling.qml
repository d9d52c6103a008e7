import QtQuick
import Yunjie

// Gives a view its mouse wheel, which moves it at once, and a mark that shows how much more there is.
MouseArea {
    id: area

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
        visible: area.overflow > 1
        x: parent.width - width
        y: visible ? (parent.height - height) * (area.view.contentY - area.view.originY) / area.overflow : 0
        width: 3
        height: visible ? Math.max(24, parent.height * area.view.height / area.view.contentHeight) : 0
        color: Theme.gold
        opacity: 0.45
    }
}
