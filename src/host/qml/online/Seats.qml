pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "塔主之争"
    icon: "towerMaster"
    trailing: Chip { icon: "adCard"; name: "Purse.adCard" }

    Control { id: managing; name: "TaZhu.guanliGO" }

    ScrollColumn {
        Card {
            spacing: 2

            RowLayout {
                spacing: Theme.gap

                Icon { name: "post"; size: 36 }
                ColumnLayout {
                    spacing: 0

                    Heading { name: "Reward.post"; size: Theme.heading }
                    Hint { name: "Reward.wage"; shrink: true }
                }
                Button {
                    Layout.fillWidth: false
                    action: "Reward.getReward"
                    name: "Reward.rewardBt"
                    text: "领取俸禄"
                    primary: true
                }
            }
            Hint { name: "Reward.sayText"; visible: words !== ""; ink: Theme.gold; centered: true }
        }
        Columns {
            Button { action: "Panels.TaZhuFight"; icon: "duel"; text: "挑战塔主"; detail: "每日一战，积累进度" }
            Button { action: "Panels.PuTongZhiWei"; icon: "voucher"; text: "担任杂役"; detail: Game.words("PuTongZhiWei.terms") }
        }

        Heading { words: "六大席位" }
        Repeater { model: Game.count("TaZhu.seats"); SeatRow { managed: managing.shown } }
        Button {
            visible: managing.shown
            action: "GuanLi.liRen"
            icon: "warning"
            text: "重置全部席位"
        }
        Hint { name: "TaZhu.applicationTerms" }

        Heading { words: "挑战进度" }
        Card {
            Label { id: race; name: "TaZhu.jinDuText"; words: control.text.trim(); visible: words !== "" }
            Hint { visible: race.words === ""; words: "还没有看到任何人的进度。赢下一场挑战即可上榜。" }
        }
    }
    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0

            Label { name: "TaZhu.shuoMinText"; visible: words !== ""; ink: Theme.gold; shrink: true }
            Hint { name: "TaZhu.nextRefresh"; shrink: true }
        }
        Button {
            Layout.fillWidth: false
            action: "TaZhu.refreshForce"
            name: "TaZhu.refreshBt"
            icon: "refresh"
            text: "立即刷新"
        }
    }
}
