import QtQuick
import Yunjie

ScrollPage {
    title: "更多"
    icon: "more"
    isTab: true

    Heading { words: "每日" }
    Tile {
        action: "Panels.Sign"
        icon: "signIn"
        title: Game.words("Sign.title")
        blurb: signIn.text

        Control { id: signIn; name: "Sign.blurb" }
    }
    Tile {
        action: "Panels.DigStone"
        icon: "dig"
        title: "挖矿"
        blurb: "挖取星石、星晶与钻石，" + digging.text

        Control { id: digging; name: "DigStone.blurb" }
    }

    Heading { words: "记录" }
    Tile {
        action: "Panels.IllustratedHandbook"
        icon: "handbook"
        title: "怪物图鉴"
        blurb: Game.words("IllustratedHandbook.blurb")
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
