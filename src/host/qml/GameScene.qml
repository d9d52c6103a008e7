import QtQuick
import Yunjie
import "ads" as Ads
import "combat"
import "core" as Core
import "online" as Online

Item {
    Core.SaveFailure { id: saveFailure; width: parent.width; z: 1 }
    Online.StoreLine { id: storeLine; anchors.top: saveFailure.bottom; width: parent.width; z: 1 }
    Item {
        anchors { fill: parent; topMargin: saveFailure.height + storeLine.height }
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
    PanelLayer { pages: false; anchors.topMargin: saveFailure.height + storeLine.height }
}
