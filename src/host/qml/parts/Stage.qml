import QtQuick
import QtQuick.Layouts
import Yunjie

// A place to fight in: a picture of assets/scenery/ that covers it, with rounded corners.
Rectangle {
    id: stage
    readonly property alias backdrop: backdrop

    Layout.fillWidth: true
    color: Theme.well
    clip: true

    Picture {
        id: backdrop
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        pictureHeight: Math.max(260, stage.implicitHeight)
        pictureWidth: Math.round(pictureHeight * 450 / 260)
    }
    Surface {
        // Rounds the picture's corners by painting the sky over them.
        anchors { fill: parent; margins: -edge }
        radius: Theme.radius + edge
        color: "transparent"
        border.color: Theme.sky
        edge: 6
    }
}
