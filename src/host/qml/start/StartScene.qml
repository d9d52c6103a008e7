import QtQuick
import Yunjie

// A returning player passes through here in one frame, so what only a new one sees is loaded when it is needed.
Item {
    id: scene

    Control { id: loading; name: "StartMenu.loadScreen" }
    Control { id: asking; name: "LoginSheet.sheet" }
    Control { id: stuck; name: "StartMenu.stuck" }

    clip: true

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        asynchronous: true
        asset: "scenery/title"
        pictureWidth: Theme.width * scene.height / Theme.height
        pictureHeight: scene.height
    }
    Column {
        y: 76 * scene.height / Theme.height
        width: parent.width

        Heading { width: parent.width; words: "云阶守望"; size: Theme.display; font.letterSpacing: 8; centered: true }
        Label { width: parent.width; words: "拾级而上 · 永不停歇"; font.letterSpacing: 3; opacity: 0.8; centered: true }
    }
    Loader {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.pad }
        source: asking.shown ? "LoginSheet.qml" : stuck.shown ? "Stuck.qml" : ""
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 64 }
        visible: loading.shown
        spacing: Theme.gap

        Label { width: parent.width; words: "正在登上云阶……"; centered: true }
        Gauge { width: parent.width; name: "StartMenu.slider"; label: "StartMenu.text"; fill: Theme.deepGold; border.color: Theme.line }
    }
}
