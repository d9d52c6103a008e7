import QtQuick
import QtQuick.Layouts
import Yunjie

// A rounded surface that holds a column.
Rectangle {
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.pad

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: parent.padding }
        spacing: Theme.gap
    }
}
