import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "统计"
    icon: "statistics"
    trailing: IconButton { action: "Statistics.refreshStatisticsPanel"; icon: "refresh"; caption: "刷新" }

    Card {
        spacing: 6

        Chip { icon: "attack"; name: "Statistics.toMonsterDmgText"; size: Theme.body }
        Chip { icon: "gem0"; name: "Statistics.equiCntText"; size: Theme.body }
        Chip { icon: "soul"; name: "Statistics.dieCntText"; size: Theme.body }
        Chip { icon: "handbook"; name: "Statistics.specialMonsterCntText"; size: Theme.body }
        Chip { icon: "video"; name: "Statistics.adsCntText"; size: Theme.body }
    }
    Card {
        spacing: 2

        Heading { name: "Statistics.monsterAllKillCntText"; size: Theme.title; shrink: true }
        Repeater {
            model: 9

            RowLayout {
                id: rank
                required property int index
                readonly property string key: "Statistics.class" + (index + 1)

                spacing: Theme.pad

                Picture { name: rank.key + "Picture"; size: 46 }
                Label { name: rank.key + "MonsterKillCntText"; shrink: true }
            }
        }
    }
}
