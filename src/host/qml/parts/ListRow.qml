import QtQuick
import QtQuick.Layouts
import Yunjie

// A row of a `RowList` or of a `Repeater`. Its controls are named by `list`, `index` and a field.
Surface {
    id: listRow
    required property int index
    property string list
    property int padding: Theme.gap
    default property alias content: line.data

    Layout.fillWidth: true
    width: ListView.view ? ListView.view.width - Theme.gutter : 0
    implicitHeight: Math.max(Theme.touch, line.implicitHeight + 2 * padding)
    color: Theme.card

    RowLayout {
        id: line
        anchors { fill: parent; margins: listRow.padding; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap
    }
}
