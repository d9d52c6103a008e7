import QtQuick
import Yunjie

ScrollPage {
    title: "选择魔塔"
    icon: "tower0"
    trailing: Legend { about: "rates" }

    component TowerTile: Tile {
        property int tower
        property string towerName

        Control { id: current; name: "MTchoice.current" + tower }
        Control { id: warning; name: "MTchoice.warning" + tower }

        action: "MTchoice.choice" + tower
        confirm: locked ? "" : warning.text
        lock: "MTchoice.lock" + tower
        icon: "tower" + tower
        title: towerName + (current.shown ? "（当前）" : "")
        implicitHeight: 112
    }

    TowerTile {
        tower: 0
        towerName: "迷惘"
        blurb: "19种难度，25层。掉落百分比宝石，5000级起不再给经验。\n进入后从难度1、一层重新开始。"
    }
    TowerTile {
        tower: 1
        towerName: "罪域"
        blurb: "7种难度，15层。掉落七罪宝石；四率都不低于怪物才能造成伤害。\n进入后从难度1、一层重新开始。"
    }
    TowerTile {
        tower: 2
        towerName: "葬地"
        blurb: "16种难度，20层。获得临时属性点；只有特殊装备生效。\n进入后从难度1、一层重新开始。"
    }
    TowerTile {
        tower: 3
        towerName: "地星"
        blurb: "7种难度，15层。获得金币。<color=#F2C46D>每次进入消耗2张雇佣券。</color>\n进入后从难度1、一层重新开始。"
    }
    Control { id: vouchers; name: "Purse.voucher" }
    Chip { icon: "voucher"; words: "持有雇佣券：" + vouchers.text }
    Hint { words: "已开启的层数会保留。难度是几，每场就有几只怪物。" }
}
