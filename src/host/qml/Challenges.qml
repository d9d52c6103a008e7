import QtQuick
import Yunjie

ScrollPage {
    title: "挑战"
    icon: "challenge"
    isTab: true

    Heading { words: "独自历练" }
    Tile {
        action: "Panels.EndlessMagicDomain"
        icon: "endless"
        title: "无尽魔域"
        blurb: endless.text

        Control { id: endless; name: "EndlessMagicDomain.blurb" }
    }
    Tile {
        action: "LimitRecCnt.sky"
        icon: "weekdayBoss"
        title: "每日首领"
        blurb: Game.words("WorldBoss.blurb")
    }

    Heading { words: "与众同行" }
    Tile {
        action: "Panels.PaiHang"
        icon: "leaderboard"
        title: "排行榜"
        blurb: Game.words("PaiHang.blurb")
    }
    Tile {
        action: "LimitRecCnt.world"
        icon: "worldBoss"
        title: "世界首领"
        blurb: "合力讨伐复刻之眼，赢取永久四维"
    }
    Tile {
        action: "LimitRecCnt.help"
        icon: "shelter"
        title: "庇护所"
        blurb: Game.words("Help.blurb")
    }
    Tile {
        action: "CheckLv.check"
        icon: "towerMaster"
        title: "塔主之争"
        blurb: "争夺守卫与塔主之位，每日领取俸禄"
    }
}
