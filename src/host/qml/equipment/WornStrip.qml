pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// The worn pieces at a glance, and the way to their page.
Tap {
    id: strip
    property bool full

    action: "Panels.Worn"
    Layout.fillWidth: true
    implicitHeight: 56

    Surface {
        anchors.fill: parent
        color: strip.pressed ? Theme.raised : Theme.card
        border.color: Theme.deepGold
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.pad; rightMargin: Theme.gap }
        spacing: 1

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 108
            spacing: -2

            Heading { name: "EquiAttributeBonusPanel.equiNumbText"; shrink: true }
            Hint { words: strip.full ? "已满，点此卸下" : "加成、强化、卸下"; size: Theme.tiny; shrink: true }
        }
        Repeater {
            model: Rows { id: worn; name: "Equi.barRows" }

            Picture {
                required property int index
                name: worn.name; row: index; field: "icon"
                size: worn.count > 7 ? 26 : 36
            }
        }
        Hint { words: worn.count === 0 ? "还没有穿戴装备" : ""; centered: true }
        Icon { name: "right"; size: 18 }
    }
}
