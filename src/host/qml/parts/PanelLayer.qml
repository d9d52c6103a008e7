import QtQuick
import Yunjie

// Loads each of the scene's pages, or each of its dialogs, while it is open, and shows the one in front.
Item {
    id: host
    required property bool pages

    anchors.fill: parent

    Repeater {
        model: Array.from(Game.panels).filter(panel => panel.isPage === host.pages)

        Loader {
            required property var modelData
            anchors.fill: parent
            active: Game.openPanels.includes(modelData.name)
            visible: modelData.name === (host.pages ? Game.frontPage : Game.frontDialog)
            source: modelData.view
        }
    }
}
