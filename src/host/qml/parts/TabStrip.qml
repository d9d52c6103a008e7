import QtQuick
import QtQuick.Layouts
import Yunjie

// A row of `Tab`s.
Surface {
    default property alias tabs: strip.data

    Layout.fillWidth: true
    implicitHeight: Theme.touch + 4
    color: Theme.well
    border.color: Theme.line

    RowLayout {
        id: strip
        anchors { fill: parent; margins: 2 }
        spacing: 0
    }
}
