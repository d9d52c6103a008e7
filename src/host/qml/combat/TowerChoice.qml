import QtQuick
import Yunjie

ScrollPage {
    title: "选择魔塔"
    icon: "tower0"
    trailing: Legend { about: "rates" }

    component TowerTile: Tile {
        id: tile

        property int tower
        property string towerName
        property string terms

        Control { id: current; name: "MTchoice.current" + tile.tower }
        Control { id: warning; name: "MTchoice.warning" + tile.tower }

        action: "MTchoice.choice" + tower
        confirm: locked ? "" : warning.text
        lock: "MTchoice.lock" + tower
        icon: "tower" + tower
        blurb: terms + "\n进入后从难度1、一层重新开始。"
        title: towerName + (current.shown ? "（当前）" : "")
        implicitHeight: 112
    }

    TowerTile {
        tower: 0
        towerName: "迷惘"
        terms: Game.words("MTchoice.terms0")
    }
    TowerTile {
        tower: 1
        towerName: "罪域"
        terms: Game.words("MTchoice.terms1")
    }
    TowerTile {
        tower: 2
        towerName: "葬地"
        terms: Game.words("MTchoice.terms2")
    }
    TowerTile {
        tower: 3
        towerName: "地星"
        terms: Game.words("MTchoice.terms3")
    }
    Control { id: vouchers; name: "Purse.voucher" }
    Chip { icon: "voucher"; words: "持有雇佣券：" + vouchers.text }
    Hint { words: "已开启的层数会保留。难度是几，每场就有几只怪物。" }
}
