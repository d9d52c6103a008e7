import QtQuick
import Yunjie
import "combat"

Item {
    Item {
        anchors.fill: parent
        enabled: Game.frontDialog === ""

        Item {
            anchors { top: parent.top; bottom: tabBar.top; left: parent.left; right: parent.right }

            Home {
                anchors.fill: parent
                visible: Game.frontPage === ""
            }
            PanelLayer { pages: true }
        }
        TabBar {
            id: tabBar
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        }
    }
    PanelLayer { pages: false }
}
