import QtQuick
import QtQuick.Layouts
import Yunjie

Rectangle {
    height: 62
    color: Theme.bar

    component Entry: Tap {
        id: entry
        property string panel
        property string icon
        property string title
        // Names an object that asks for the player's attention.
        property alias badge: attention.name
        readonly property bool current: Game.currentTab === panel

        action: "Panels." + (panel || "home")
        Layout.fillWidth: true
        Layout.fillHeight: true

        Control { id: attention }
        Rectangle {
            anchors { fill: parent; topMargin: 1 }
            visible: entry.current || entry.pressed
            color: Theme.card

            Rectangle { width: parent.width; height: 2; color: Theme.gold }
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            size: 30
            name: entry.icon
            opacity: entry.current ? 1 : 0.7

            Surface {
                visible: attention.name !== "" && attention.shown
                x: parent.width - 3
                width: 9; height: 9; radius: 5
                color: Theme.danger
            }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            words: entry.title
            size: Theme.small
            ink: entry.current ? Theme.gold : Theme.muted
        }
    }

    Rectangle { width: parent.width; height: 1; color: Theme.line }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Entry { icon: "fight"; title: "战斗" }
        Entry { panel: "Hero"; icon: "hero"; title: "角色"; badge: "PlayerADD.hasPoints" }
        Entry { panel: "Bag"; icon: "bag"; title: "背包" }
        Entry { panel: "Shop"; icon: "shop"; title: "商店" }
        Entry { panel: "Challenges"; icon: "challenge"; title: "挑战" }
        Entry { panel: "More"; icon: "more"; title: "更多" }
    }
}
