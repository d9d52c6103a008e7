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
            columns: 4
            columnSpacing: 6
            rowSpacing: 6

            Repeater {
                model: 8

                ShelterDoor { homeless: !member.shown }
            }
        }
        Hint {
            words: "名字的颜色是等级：白0级、<color=#00FF00>绿1级</color>、<color=#0000FF>蓝2级</color>、"
                   + "<color=#FFEB04>黄3级</color>、<color=#FF0000>红4级</color>，等级越高加成越多。每天只能离开一次，贡献不会丢失。"
            size: Theme.tiny
        }
        Button {
            action: "Help.leave"
            name: "Help.leaveButton"
            visible: member.shown
            text: "离开庇护所"
            confirm: "再点一次：离开并失去加成"
        }
    }
    Label { name: "Help.refreshSayText"; visible: words !== ""; size: Theme.small; ink: Theme.gold; centered: true }
    Hint { name: "Help.nextRefresh"; size: Theme.tiny; centered: true }
    Columns {
        columns: 3

        Button { action: "Help.refreshForce"; name: "Help.refreshBt"; text: "立即刷新"; icon: "refresh"; detail: "1张广告卡" }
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
