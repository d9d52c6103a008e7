pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// The endless collection: a line for each set, a column for each slot. What the bag lacks is dimmed.
RowLayout {
    id: collection
    readonly property int slots: 7
    readonly property int cellHeight: 52

    spacing: 6

    Column {
        Layout.alignment: Qt.AlignBottom
        spacing: 4

        Repeater {
            model: ["闪避", "免伤", "命中", "破免"]

            Hint { required property string modelData; height: collection.cellHeight; words: modelData }
        }
    }
    Columns {
        columns: collection.slots
        columnSpacing: 4
        rowSpacing: 4

        Repeater {
            model: collection.slots

            Hint { required property int index; words: index + "号位"; size: Theme.tiny; centered: true }
        }
        Repeater {
            model: Rows { id: cells; name: "Synthesis.cells" }

            Surface {
                id: cell
                required property int index
                implicitHeight: collection.cellHeight
                radius: 6
                color: copies.control.shown ? Theme.raised : Theme.well

                Icon {
                    anchors.centerIn: parent
                    name: "endless" + Math.floor(cell.index / collection.slots)
                    size: 34
                    opacity: copies.control.shown ? 1 : 0.18
                }
                Label {
                    id: copies
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 3 }
                    name: cells.name; row: cell.index; field: "copies"
                    size: Theme.tiny
                    bold: true
                    style: Text.Outline
                    styleColor: Theme.well
                }
            }
        }
    }
}
