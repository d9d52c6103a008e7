import QtQuick
import Yunjie

ScrollPage {
    title: "选择魔塔"
    icon: "tower0"
    trailing: Legend { about: "rates" }

    Repeater {
        model: Game.count("MTchoice.towers")

        Tile {
            id: tile
            required property int index

            Control { id: current; name: "MTchoice.current" + tile.index }
            Control { id: towerName; name: "MTchoice.name" + tile.index }

            action: "MTchoice.choice" + index
            icon: "tower" + index
            title: towerName.text + (current.shown ? "（当前）" : "")
            implicitHeight: 112
        }
    }
    Control { id: vouchers; name: "Purse.voucher" }
    Chip { icon: "voucher"; words: "持有雇佣券：" + vouchers.text }
    Hint { words: "已开启的层数会保留。难度是几，每场就有几只怪物。" }
}
