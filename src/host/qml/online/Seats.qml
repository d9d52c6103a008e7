pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "塔主之争"
    icon: "towerMaster"
    trailing: Chip { icon: "adCard"; name: "Purse.adCard" }

    Control { id: hasPost; name: "Reward.hasPost" }
    Control { id: paidToday; name: "Reward.paidToday" }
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
                    lock: "Reward.lock"
                    text: paidToday.shown ? "今日已领" : "领取俸禄"
                    interactable: control.interactable && hasPost.shown && !paidToday.shown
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
        Repeater { model: 6; SeatRow { managed: managing.shown } }
        Button {
            visible: managing.shown
            action: "GuanLi.liRen"
            lock: "GuanLi.lock"
            icon: "warning"
            text: "重置全部席位"
            detail: "你和五名守卫全部卸任"
            confirm: "六个席位全部清空，你将失去塔主之位"
        }
        Control { id: ownValues; name: "TaZhu.ownValues" }
        Hint {
            words: "塔主在位时，刷新后可申请空缺的守卫席位。每日一次，失败也算。" + ownValues.text
        }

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
            lock: "TaZhu.refreshLock"
            icon: "refresh"
            text: "立即刷新"
            detail: Game.words("TaZhu.refreshPrice")
        }
    }
}
