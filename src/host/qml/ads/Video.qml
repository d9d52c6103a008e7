import QtQuick
import QtQuick.Layouts
import Yunjie

// Fills the window, as a video does.
Rectangle {
    color: Theme.sky

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.pad }
        spacing: Theme.pad

        Heading { words: "云阶守望"; size: Theme.display; centered: true }
        Stage {
            implicitHeight: 480
            backdrop.name: "AdVideo.backdrop"

            Picture { x: 140; y: 150; name: "AdVideo.actor"; size: 280 }
            Picture { x: 6; y: 300; asset: "monsters/hero"; size: 160 }
        }
        Label { name: "AdVideo.caption"; size: Theme.title; centered: true }
        Gauge { name: "AdVideo.progress"; label: "AdVideo.countdown"; fill: Theme.experience }
        Button { action: "AdVideo.close"; text: "关闭并领取奖励"; primary: true }
    }
}
