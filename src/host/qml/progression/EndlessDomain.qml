import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "无尽魔域"
    icon: "endless"
    trailing: Chip { icon: "endlessCoin"; name: "Purse.endlessCoin" }

    Offer { id: entry; action: "EndlessMagicDomain.initEndless" }
    Control { id: running; name: "EndlessMagicDomain.running" }
    Control { id: playerDown; name: "EndlessMagicDomain.playerDown" }
    Control { id: monsterDown; name: "EndlessMagicDomain.monsterDown" }

    Duel {
        implicitHeight: 244
        headroom: 40
        backdrop.asset: "scenery/arenaEndless"
        hero {
            down: playerDown.shown && !entry.locked
            title.name: "EndlessMagicDomain.heroName"
            health.name: entry.locked ? "" : "EndlessMagicDomain.playerHPSlider"
            health.label: "EndlessMagicDomain.playerHPText"
        }
        foe {
            visible: !entry.locked
            down: monsterDown.shown
            picture.name: "EndlessMagicDomain.monsterImage"
            title.name: "EndlessMagicDomain.monsterNameText"
            health { name: "EndlessMagicDomain.monsterHPSlider"; label: "EndlessMagicDomain.monsterHPText" }
        }

        RowLayout {
            anchors { left: parent.left; right: parent.right; margins: Theme.pad }
            height: Theme.touch
            visible: !entry.locked

            Heading { name: "EndlessMagicDomain.currentLvText"; size: Theme.heading; shrink: true }
            Hint { name: "EndlessMagicDomain.swingsLeft"; Layout.fillWidth: false }
        }
    }
    Card {
        visible: !entry.locked
        padding: 10
        spacing: 4

        Columns {
            columns: 3
            rowSpacing: 2

            Repeater {
                model: ["AD", "AP", "Def", "hitRate", "dodgeRate", "attackInterval", "injuryFreeRate",
                        "brokenInjuryFreeRate", "criticalRate", "criticalDamage"]

                Label {
                    required property string modelData
                    name: "EndlessMagicDomain." + modelData + "Text"
                    size: Theme.small
                    shrink: true
                }
            }
            Hint { name: "EndlessMagicDomain.extText"; ink: Theme.gold; shrink: true; Layout.columnSpan: 2 }
        }
        Hint { name: "EndlessMagicDomain.prizes" }
    }
    Card {
        visible: entry.locked

        Chip { icon: "lock"; words: "这座魔塔没有魔域"; size: Theme.heading; ink: Theme.gold }
        Label { words: Game.words("EndlessMagicDomain.onlyTwo") }
    }
    LogView {
        name: "EndlessMagicDomain.fightText"
        whyEmpty: running.shown ? "正在进入魔域……" : "还没有战报。进入魔域后，离开本页也会继续战斗。"
    }
    Button { visible: !running.shown; action: "EndlessMagicDomain.initEndless"; text: "进入魔域"; primary: true }
    Button { visible: running.shown; action: "EndlessMagicDomain.stopForce"; text: "停止挑战" }
}
