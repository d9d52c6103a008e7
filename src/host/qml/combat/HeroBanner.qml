import QtQuick
import QtQuick.Layouts
import Yunjie

// Placed by anchors, not by layouts: its texts change with every blow, and must not lay the screen out again.
Surface {
    id: banner
    Layout.fillWidth: true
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
    // The purse and the time played share the last line while they fit on it; once gold and diamonds run to many
    // digits, the time takes a line of its own and the banner grows by it.
    readonly property real lastLine: width - 10 - Theme.gap
    readonly property bool crowded: gold.width + diamonds.width + played.implicitWidth + 12 > lastLine

    implicitHeight: crowded ? 130 : 112

    // Each keeps its place while its number grows, until that number needs more room.
    Chip {
        id: gold
        x: 10; y: 84
        width: Math.min(Math.max(130, implicitWidth), (banner.lastLine - 6) / 2)
        icon: "gold"
        name: "Purse.gold"
    }
    Chip {
        id: diamonds
        x: gold.x + gold.width + 6; y: 84
        width: Math.min(Math.max(112, implicitWidth), banner.lastLine - gold.width - 6)
        icon: "diamond"
        name: "Purse.diamond"
    }
    Hint {
        id: played
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: banner.crowded ? 106 : 84
        width: banner.crowded ? banner.lastLine : banner.lastLine - diamonds.x - diamonds.width - 6
        height: 20
        name: "Fight.playText"
        size: Theme.tiny
        shrink: true
        horizontalAlignment: Text.AlignRight
    }
}
