import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "贡献"
    icon: "contribution"

    Card {
        Heading { name: "Contribute.c1Text"; size: Theme.title }
        Columns {
            Chip { icon: "experience"; name: "Contribute.cExpText" }
            Chip { icon: "attack"; name: "Contribute.cDmgText" }
            Chip { icon: "agility"; name: "Contribute.cIntervalText" }
            Chip { icon: "diamond"; name: "Contribute.cDiamondText" }
            Chip { icon: "gem0"; name: "Contribute.cEquiGiveText" }
        }
    }
    Hint { words: "签到、观看视频和职位奖励都会增加贡献。\n新的阶位在下次启动游戏时生效。" }
    Repeater {
        model: Rows { name: "Contribute.tierRows" }

        ListRow {
            id: tier
            list: "Contribute.tierRows"

            Control { id: reached; name: tier.list; row: tier.index; field: "reached" }
            Icon { name: reached.shown ? "check" : "lock"; opacity: reached.shown ? 1 : 0.5 }
            ColumnLayout {
                spacing: 0

                Label { name: tier.list; row: tier.index; field: "title"; ink: reached.shown ? Theme.gold : Theme.ink }
                Hint { name: tier.list; row: tier.index; field: "bonuses" }
            }
        }
    }
}
