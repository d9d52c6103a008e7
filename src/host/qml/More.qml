import QtQuick
import Yunjie

ScrollPage {
    title: "更多"
    icon: "more"
    isTab: true

    Heading { words: "每日" }

    Heading { words: "记录" }
    Tile {
        action: "Panels.IllustratedHandbook"
        icon: "handbook"
        title: "怪物图鉴"
        blurb: "四座魔塔里的一百二十八种怪物"
    }
    Tile { action: "Panels.Statistics"; icon: "statistics"; title: "统计"; blurb: "一路走来的击杀、伤害与收获" }

    Heading { words: "其他" }
    Tile {
        action: "Panels.Setting"
        icon: "settings"
        title: "设置"
        blurb: "看视频领钻石、音效、云存档与退出登录"
    }
}
