pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "挖矿"
    icon: "dig"
    trailing: Chip { icon: "diamond"; name: "Purse.diamond" }

    Stage {
        implicitHeight: 200
        backdrop.asset: "scenery/arena3"

        Icon { x: 96; y: 84; name: "starStone"; size: 62 }
        Icon { x: 268; y: 84; name: "starCrystal"; size: 62 }
        Icon { id: pick; anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: "dig"; size: 112 }
        NumberAnimation { id: swing; target: pick; property: "rotation"; from: 35; to: 0; duration: 220 }
        Surface {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 34
            radius: height / 2
            color: Theme.scrim

            Heading { anchors.fill: parent; name: "DigStone.sayText"; centered: true; shrink: true }
        }
    }
    Columns {
        Chip { icon: "starStone"; name: "Purse.starStone"; words: "星石 " + control.text }
        Chip { icon: "starCrystal"; name: "Purse.starCrystal"; words: "星晶 " + control.text }
    }
    Card {
        Layout.fillHeight: true
        padding: Theme.gap
        spacing: 2

        Label { name: "DigStone.attributeSum"; centered: true; shrink: true }
        Hint { words: Game.words("DigStone.terms"); centered: true }
        Columns {
            Layout.topMargin: Theme.gap
            columns: 4

            Repeater {
                model: ["四维之和", "星石", "星晶", "钻石"]

                Hint { required property string modelData; words: modelData; centered: true }
            }
        }
        Repeater {
            model: Rows { name: "DigStone.seamRows" }

            Surface {
                id: seam
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: current.shown ? Theme.raised : "transparent"
                border.color: Theme.gold
                edge: current.shown ? 1 : 0

                Control { id: current; name: "DigStone.seamRows"; row: seam.index; field: "current" }
                Columns {
                    anchors.fill: parent
                    columns: 4

                    Repeater {
                        model: ["needs", "stones", "crystals", "diamonds"]

                        Label {
                            required property string modelData
                            name: "DigStone.seamRows"; row: seam.index; field: modelData
                            size: Theme.small
                            ink: current.shown ? Theme.gold : Theme.ink
                            centered: true
                        }
                    }
                }
            }
        }
    }
    Button {
        action: "DigStone.digStone"
        text: "挖矿"
        primary: true
        onTapped: swing.restart()
    }
}
