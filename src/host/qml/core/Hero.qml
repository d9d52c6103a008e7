pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie
import "../ads" as Ads

ScrollPage {
    title: "角色"
    icon: "hero"
    isTab: true
    trailing: Legend { about: "units" }

    component AttributeRow: RowLayout {
        id: line
        property string key
        property string icon
        property string gives

        spacing: Theme.gap

        Icon { name: line.icon; size: 30 }
        ColumnLayout {
            spacing: -2

            Label { name: "PlayerAttributePanel." + line.key + "Text"; shrink: true }
            Hint { words: line.gives; size: Theme.tiny }
        }
        Repeater {
            model: [Game.words("PlayerADD.smallStep"), Game.words("PlayerADD.largeStep")]

            Button {
                required property int index
                required property string modelData
                Layout.fillWidth: false
                implicitWidth: 60
                implicitHeight: Theme.touch
                action: "PlayerADD.add" + line.key + (index + 1)
                text: modelData
                size: Theme.small
            }
        }
    }

    Columns {
        columns: 4

        SmallTile { action: "Reincarnation.check"; icon: "rebirth"; title: "转生" }
        SmallTile { action: "Panels.SevenStar"; icon: "sevenStar"; title: "七星" }
        SmallTile { action: "Panels.Achievement"; icon: "achievement"; title: "成就" }
        SmallTile { action: "Panels.Contribute"; icon: "contribution"; title: "贡献" }
    }
    Card {
        RowLayout {
            spacing: Theme.pad

            Picture { asset: "monsters/hero"; size: 72 }
            ColumnLayout {
                spacing: 0

                Heading { name: "PlayerAttributePanel.combatPowerText"; size: Theme.title; shrink: true }
                Label { name: "PlayerAttributePanel.levelText"; shrink: true }
                Hint { name: "PlayerAttributePanel.ExpText"; shrink: true }
            }
        }
        Columns {
            rowSpacing: 4

            Chip { icon: "attack"; name: "PlayerAttributePanel.ADText" }
            Chip { icon: "mana"; name: "PlayerAttributePanel.APText" }
            Chip { icon: "defence"; name: "PlayerAttributePanel.DefText" }
            Chip { icon: "health"; name: "PlayerAttributePanel.maxHPText" }
            Hint { name: "PlayerAttributePanel.attackIntervalText"; shrink: true }
            Hint { name: "PlayerAttributePanel.dodgeRateText"; shrink: true }
            Hint { name: "PlayerAttributePanel.criticalRateText"; shrink: true }
            Hint { name: "PlayerAttributePanel.criticalDamageText"; shrink: true }
        }
    }
    Card {
        spacing: 6

        Heading { name: "PlayerAttributePanel.pointLeftText"; shrink: true }
        AttributeRow { key: "STR"; icon: "strength"; gives: Game.words("PlayerADD.strengthGives") }
        AttributeRow { key: "AGI"; icon: "agility"; gives: Game.words("PlayerADD.agilityGives") }
        AttributeRow { key: "CON"; icon: "constitution"; gives: Game.words("PlayerADD.constitutionGives") }
        AttributeRow { key: "INT"; icon: "intelligence"; gives: Game.words("PlayerADD.intelligenceGives") }
        Hint { words: Game.words("PlayerADD.terms"); size: Theme.tiny }
    }
    Ads.ResetPoints {}
}
