import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "批量出售"
    icon: "sell"
    trailing: Label { name: "Equi.backpackCapacity" }

    component Sale: Card {
        id: sale
        property string key
        property string icon
        property string title
        property string takes

        implicitHeight: 104

        RowLayout {
            spacing: 10

            Icon { name: sale.icon; size: 44 }
            ColumnLayout {
                spacing: 0

                Label { words: sale.title; size: Theme.heading; bold: true }
                Hint { words: sale.takes; shrink: true }
                Hint {
                    visible: words !== ""
                    words: button.armed ? button.warning : button.terms
                    ink: button.armed ? Theme.danger : Theme.gold
                    shrink: true
                }
            }
            Button {
                id: button
                Layout.fillWidth: false
                implicitWidth: 92
                action: "SellAll." + sale.key
                text: "出售"
                offerBeside: true
                detail: sale.title
            }
        }
    }

    Card {
        color: Theme.well
        spacing: 4

        Columns {
            Chip { icon: "gold"; name: "Purse.gold" }
            Chip { icon: "endlessCoin"; name: "Purse.endlessCoin" }
        }
        Label { words: "只有锁定才能保护特殊装备，出售前请先锁好。"; size: Theme.small; ink: Theme.danger }
        Hint { words: Game.words("SellAll.terms") }
    }
    Sale { key: "sellAllNotQuality5"; icon: "gem2"; title: "非无限品质"; takes: "下品到神圣的宝石，换金币" }
    Sale { key: "sellAllMT0"; icon: "gem0"; title: "迷惘装备"; takes: "迷惘掉落的所有宝石，换金币" }
    Sale { key: "sellAllMT1"; icon: "sinGem0"; title: "罪域装备"; takes: "所有七罪宝石，换金币" }
    Sale { key: "sellAllNotEndless0"; icon: "endless2"; title: Game.words("SellAll.endlessTitle"); takes: Game.words("SellAll.endlessTaken") }
    Sale { key: "equiSellAll"; icon: "trash"; title: "所有装备"; takes: "背包里未锁定的一切" }
}
