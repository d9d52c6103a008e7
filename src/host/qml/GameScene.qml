import QtQuick
import Yunjie
import "ads" as Ads
import "combat"

Item {
    Item {
        anchors.fill: parent
        enabled: Game.frontDialog === ""

        Ads.Banner { id: banner; width: parent.width }
        Item {
            anchors { top: banner.bottom; bottom: tabBar.top; left: parent.left; right: parent.right }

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
