import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "转生"
    icon: "rebirth"
    trailing: Hint { name: "Reincarnation.rebirths"; shrink: true }

    component Gain: RowLayout {
        id: gain
        property string icon
        property string rate

        Chip { icon: gain.icon; name: "Reincarnation." + gain.rate + "Text" }
        Hint { name: "Reincarnation." + gain.rate + "AllText"; horizontalAlignment: Text.AlignRight; shrink: true }
    }

    Control { id: carried; name: "Reincarnation.carriedPercent" }

    Card {
        RowLayout {
            spacing: Theme.pad

            Icon { name: "rebirth"; size: 56 }
            ColumnLayout {
                Heading { name: "Reincarnation.reincarnationLvText"; size: Theme.heading; shrink: true }
                Gauge { name: "Reincarnation.levelSlider"; label: "Reincarnation.level"; fill: Theme.experience }
            }
        }
    }
    Card {
        spacing: 4

        RowLayout {
            Heading { words: "获得"; shrink: true }
            Hint { words: "现有"; Layout.fillWidth: false }
        }
        Gain { icon: "experience"; rate: "ExpRate" }
        Gain { icon: "attack"; rate: "DmgRate" }
        Gain { icon: "defence"; rate: "injuryFreeRate" }
        Gain { icon: "agility"; rate: "hitRate" }
        Chip { icon: "attributes"; name: "Reincarnation.inheritedAttribute" }
        Hint { words: "贡献越高继承越多，这一次实际继承<color=green>" + carried.text + "%</color>。" }
    }
    Columns {
        Card {
            Layout.fillHeight: true
            spacing: 2

            Heading { words: "失去"; ink: Theme.danger }
            Label { name: "Reincarnation.lossLvText"; size: Theme.small; shrink: true }
            Label {
                Layout.fillHeight: true
                words: Game.words("Reincarnation.losses")
                size: Theme.small
                verticalAlignment: Text.AlignTop
            }
        }
        Card {
            Layout.fillHeight: true
            spacing: 2

            Heading { words: "保留"; ink: Theme.good }
            Label {
                Layout.fillHeight: true
                words: "钻石、贡献和各种材料\n特殊、无尽与合成装备\n背包容量\n七星和成就\n已开启的魔塔与层数"
                size: Theme.small
                verticalAlignment: Text.AlignTop
            }
        }
    }
    Button {
        action: "Reincarnation.transmigration"
        name: "Reincarnation.reincarnationButton"
        text: "转生"
        primary: true
    }
    Card {
        spacing: 6

        RowLayout {
            spacing: Theme.gap

            Icon { name: "grandRebirth"; size: 44 }
            ColumnLayout {
                spacing: 0

                RowLayout {
                    Heading { words: "大梦千秋"; shrink: true }
                    Hint { name: "Reincarnation.grandRebirths"; shrink: true; Layout.fillWidth: false }
                }
                Label { name: "Reincarnation.grandRequirement"; size: Theme.small; shrink: true }
            }
        }
        Hint { words: "所得与一次转生相同，但装备只留下特殊装备和「大天使的叹息」。" }
        Button {
            action: "Reincarnation.daMengQianQiu"
            text: "大梦千秋"
        }
    }
}
