pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "庇护所"
    icon: "shelter"
    trailing: Chip { icon: "adCard"; name: "Purse.adCard" }

    Control { id: member; name: "Help.member" }
    Control { id: strengthenHint; name: "Help.strengthenHint" }
    Control { id: shopHint; name: "Help.shopHint" }

    ScrollColumn {
        Card {
            border.color: member.shown ? Theme.deepGold : Theme.line

            RowLayout {
                spacing: Theme.pad

                Icon { name: "shelter"; size: 56; opacity: member.shown ? 1 : 0.5 }
                ColumnLayout {
                    spacing: 0

                    Heading { name: "Help.home"; size: Theme.heading }
                    Hint { name: "Help.bonuses" }
                }
            }
            Label { name: "Help.sayText"; words: control.text.trim(); visible: words !== ""; size: Theme.small }
        }
        Columns {
            Repeater {
                model: Game.count("Help.shelters")

                ShelterDoor { homeless: !member.shown }
            }
        }
        Card {
            spacing: 4

            Hint { words: Game.words("Help.levelColors") }
            Hint { words: Game.words("Help.strengthenDaily") }
            Hint { words: Game.words("Help.leaveDaily") }
        }
        Button {
            action: "Help.leave"
            name: "Help.leaveButton"
            text: "离开庇护所"
        }
    }
    Label { name: "Help.refreshSayText"; visible: words !== ""; size: Theme.small; ink: Theme.gold; centered: true }
    Hint { name: "Help.nextRefresh"; size: Theme.tiny; centered: true }
    Columns {
        columns: 3

        Button {
            action: "Help.refreshForce"
            name: "Help.refreshBt"
            text: "立即刷新"
            icon: "refresh"
        }
        Button { action: "Panels.HelpShop"; name: "Help.shopButton"; text: "商店"; icon: "shelterStone"; detail: shopHint.text }
        Button {
            action: "Panels.HelpStrengthen"
            name: "Help.strBt"
            text: "强化"
            icon: "boost"
            detail: strengthenHint.text
            primary: true
        }
    }
}
