import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "每日首领"
    icon: "weekdayBoss"

    Control { id: beaten; name: "WorldBoss.beaten" }
    Control { id: fought; name: "WorldBoss.fought" }

    Columns {
        columns: 5
        columnSpacing: 4

        Repeater {
            model: Game.count("WorldBoss.bosses")

            Card {
                id: day
                required property int index
                padding: 4
                spacing: 0
                color: today.interactable ? Theme.raised : Theme.card
                border.color: today.interactable ? Theme.gold : Theme.line

                Control { id: today; name: "WorldBoss.bt" + (day.index + 1) }
                Hint { words: Game.words("WorldBoss.day" + (day.index + 1)); ink: today.interactable ? Theme.gold : Theme.muted; centered: true }
                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    asset: "monsters/weekday" + (day.index + 1)
                    size: 42
                    opacity: today.interactable ? 1 : 0.55
                }
                Hint { name: `WorldBoss.boss${day.index + 1}Text`; size: Theme.tiny; centered: true; shrink: true }
            }
        }
    }
    Duel {
        implicitHeight: 190
        hero.title.name: "WorldBoss.heroName"
        foe { down: beaten.shown; picture.name: "WorldBoss.bossImage"; title.name: "WorldBoss.bossName" }

        Columns {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

            Heading { name: "WorldBoss.forecast"; size: Theme.small; centered: true; shrink: true }
            Heading { name: "WorldBoss.threshold"; size: Theme.small; centered: true; shrink: true }
        }
    }
    Card {
        padding: 10
        spacing: 2

        Label { name: "WorldBoss.success"; size: Theme.small; ink: Theme.good }
        Label { name: "WorldBoss.failure"; size: Theme.small }
        Hint { words: "一击定胜负，伤害取决于基础四维与七星等级。首领随地图而变。" }
    }
    LogView { name: "WorldBoss.fightText"; whyEmpty: fought.shown ? "今日已经挑战过，明日再战。" : "今日还没有挑战。" }
    Button {
        action: "WorldBoss.fight"
        name: "WorldBoss.fightBt"
        text: "挑战"
        primary: true
    }
}
