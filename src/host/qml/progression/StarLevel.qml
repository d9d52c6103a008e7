pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// The level panel of one set. What is put into it goes at its end.
ScrollPage {
    id: panel
    property int set
    // What the names of the set's own texts end in.
    readonly property string own: set === 1 ? "" : "2"
    readonly property bool highest: level.value === 1

    icon: "sevenStar"

    Control { id: star; name: "SevenStar.icon" + panel.set }
    Control { id: resetWords; name: "SevenStarPanel.reSet" + panel.own }

    Card {
        Icon { name: star.text; size: 128; Layout.alignment: Qt.AlignHCenter }
        Label { name: "SevenStarPanel.self" + panel.own; centered: true }
        Gauge {
            id: level
            name: "SevenStarPanel.levelSlider" + panel.set
            label: "SevenStarPanel.levelText" + panel.set
            fill: Theme.experience
        }
    }
    Card {
        Label { name: "SevenStarPanel.need" + panel.own; visible: !panel.highest; ink: Theme.gold }
        RowLayout {
            spacing: Theme.gap

            Column {
                Repeater {
                    model: ["starStone", "starCrystal", "gold", "diamond"]

                    Icon { required property string modelData; name: modelData; size: holdings.lineHeight }
                }
            }
            Label { id: holdings; name: "SevenStarPanel.have" + panel.own; lineHeightMode: Text.FixedHeight; lineHeight: 26 }
        }
        Button { action: "SevenStarPanel.upSelf" + panel.set; text: "升级"; primary: true }
        Hint { words: Game.words("SevenStarPanel.sources") }
    }
    Button { action: "SevenStarPanel.reSetSevenStar" + panel.own; text: resetWords.text }
}
