import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "统计"
    icon: "statistics"
    trailing: Legend { about: "units" }

    Card {
        spacing: 6

        Chip { icon: "attack"; name: "Statistics.toMonsterDmgText"; size: Theme.body }
        Chip { icon: "gem0"; name: "Statistics.equiCntText"; size: Theme.body }
        Chip { icon: "soul"; name: "Statistics.dieCntText"; size: Theme.body }
        Chip { icon: "handbook"; name: "Statistics.specialMonsterCntText"; size: Theme.body }
        Chip { icon: "video"; name: "Statistics.adsCntText"; size: Theme.body }
    }
    Heading { name: "Statistics.monsterAllKillCntText"; size: Theme.title; shrink: true }
    Columns {
        columns: 3

        Repeater {
            model: Game.count("Statistics.classes")

            Card {
                id: rank
                required property int index
                readonly property string key: "Statistics.class" + (index + 1)

                Layout.fillHeight: true
                padding: Theme.gap
                spacing: 4

                Picture { name: rank.key + "Picture"; size: 96; Layout.alignment: Qt.AlignHCenter }
                Label { name: rank.key + "MonsterKillCntText"; size: Theme.small; centered: true }
            }
        }
    }
}
