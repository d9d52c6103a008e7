import QtQuick
import QtQuick.Layouts
import Yunjie

// The way into a panel. `lock` names a label that, while it is shown, says what opens the panel.
Tap {
    id: tile
    property string icon
    property string title
    property string blurb
    property alias lock: lockControl.name
    readonly property bool locked: lock !== "" && lockControl.shown

    Layout.fillWidth: true
    implicitHeight: Math.max(68, line.implicitHeight + 2 * Theme.gap)

    Control { id: lockControl }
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
                Hint { visible: tile.locked; words: lockControl.text; ink: Theme.gold; Layout.fillWidth: false }
            }
            Hint { words: tile.armed ? tile.confirm : tile.blurb; ink: tile.armed ? Theme.ink : Theme.muted }
        }
        Icon { name: tile.locked ? "lock" : "right"; size: 18 }
    }
}
