import QtQuick
import QtQuick.Layouts
import Yunjie

// Placed by anchors, not by layouts: its texts change with every blow, and must not lay the screen out again.
Surface {
    Layout.fillWidth: true
    implicitHeight: 112
    color: Theme.card
    border.color: Theme.line

    Control { id: fallen; name: "Fight.fallenText" }
    Picture { id: portrait; x: 6; y: 4; asset: "monsters/hero"; size: 78; opacity: fallen.shown ? 0.35 : 1 }
    Item {
        anchors { fill: parent; margins: Theme.gap; topMargin: 6; leftMargin: portrait.width + 10 }

        RowLayout {
            width: parent.width
            height: 26
            spacing: 4

            Heading { name: "Fight.nameText"; size: Theme.heading; shrink: true; Layout.fillWidth: false }
            Label { name: "Fight.chenghaoText"; size: Theme.small; shrink: true; Layout.fillWidth: false }
            Label { name: "Fight.levelMsg"; size: Theme.small; shrink: true; horizontalAlignment: Text.AlignRight }
        }
        Gauge { y: 30; width: parent.width; name: "Fight.playerHPSlider"; label: "Fight.playerHPText" }
        Gauge { y: 30; width: parent.width; visible: fallen.shown; label: "Fight.fallenText" }
        Gauge {
            y: 52
            width: parent.width
            name: "Fight.playerExpSlider"
            label: "Fight.playerExpText"
            fill: Theme.experience
        }
    }
    Chip { x: 10; y: 84; width: 130; icon: "gold"; name: "Purse.gold" }
    Chip { x: 146; y: 84; width: 112; icon: "diamond"; name: "Purse.diamond" }
    Hint {
        x: 264; y: 84
        width: parent.width - x - Theme.gap
        height: 20
        name: "Fight.playText"
        size: Theme.tiny
        shrink: true
        horizontalAlignment: Text.AlignRight
    }
}
