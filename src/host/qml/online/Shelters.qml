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
            Hint { words: "每天可以强化一次，积累贡献，一起把庇护所升级。" }
            Hint { words: "每天只能离开一次；贡献、庇护石和商店等级都会保留。" }
        }
        Button {
            action: "Help.leave"
            name: "Help.leaveButton"
            visible: member.shown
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
            interactable: control.interactable && member.shown
            text: "强化"
            icon: "boost"
            detail: strengthenHint.text
            primary: true
        }
    }
}
