import QtQuick
import QtQuick.Layouts
import Yunjie

// The way into a panel. A locked one says what opens it, and still takes a tap, which tells more.
Tap {
    id: tile
    property string icon
    property string title
    property string blurb

    explainsLock: true
    Layout.fillWidth: true
    implicitHeight: Math.max(68, line.implicitHeight + 2 * Theme.gap)

    Surface {
        anchors.fill: parent
        color: tile.armed ? Theme.deepDanger : tile.pressed ? Theme.raised : Theme.card
        border.color: Theme.line
    }
    RowLayout {
        id: line
        anchors { fill: parent; leftMargin: Theme.pad; rightMargin: Theme.pad }
        spacing: Theme.pad

        Icon { name: tile.icon; size: 44; opacity: tile.locked ? 0.5 : 1 }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Label { words: tile.title; size: Theme.heading; bold: true; ink: tile.locked ? Theme.muted : Theme.ink }
                Hint { words: tile.locked ? tile.whyLocked : ""; ink: Theme.gold; Layout.fillWidth: false }
            }
            Hint {
                words: tile.armed ? tile.warning : tile.terms && tile.blurb ? tile.terms + "\n" + tile.blurb : tile.terms + tile.blurb
                ink: tile.armed ? Theme.ink : Theme.muted
            }
        }
        Icon { name: tile.locked ? "lock" : "right"; size: 18 }
    }
}
