pragma ComponentBehavior: Bound
import QtQuick
import Yunjie

Page {
    title: "背包"
    icon: "bag"
    isTab: true
    trailing: [
        Legend { about: "rates"; words: "点名称看详情\n" + control.text; horizontalAlignment: Text.AlignRight },
        Label { name: "Equi.backpackCapacity" }
    ]

    Control { id: barHasRoom; name: "EquiTemplateButton.barHasRoom" }

    WornStrip { full: !barHasRoom.shown }
    Columns {
        columns: 3

        Button { action: "Arrange.arrangeEqui"; icon: "sort"; text: "整理" }
        Button { action: "Panels.SellAll"; icon: "sell"; text: "批量出售" }
        Button { action: "Panels.Synthesis"; icon: "synthesis"; text: "合成" }
    }
    RowList {
        id: pieces
        name: "Equi.bagRows"
        whyEmpty: "背包是空的。\n在迷惘和罪域获胜有机会掉落装备，\n无尽商店的宝箱也能开出装备。"
        delegate: PieceRow {
            id: piece
            list: pieces.name
            detailAction: "EquiTemplateButton.equiAttribute"
            lockAction: "EquiTemplateButton.equiLock"

            RowButton { action: "EquiTemplateButton.equiOn"; row: piece.index; text: "装备" }
            RowButton { implicitWidth: 76; action: "EquiTemplateButton.equiSell"; row: piece.index; text: "出售" }
        }
    }
    Scrubber { view: pieces }
}
