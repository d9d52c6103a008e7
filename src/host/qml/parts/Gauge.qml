import QtQuick
import QtQuick.Layouts
import Yunjie

// The slider of this `name`, with the label `label` on it. In a list, `field` and `labelField` pick the two.
Surface {
    id: gauge
    property alias name: slider.name
    property alias field: slider.field
    property int row: -1
    property alias label: words.name
    property alias labelField: words.field
    property color fill: Theme.health
    readonly property real value: slider.value

    Layout.fillWidth: true
    implicitHeight: 18
    radius: 4
    color: Theme.well

    Control { id: slider; row: gauge.row }
    Surface {
        width: gauge.value > 0 ? Math.max(3, Math.round(parent.width * gauge.value)) : 0
        height: parent.height
        radius: parent.radius
        color: gauge.fill
    }
    Label {
        id: words
        anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
        row: gauge.row
        size: gauge.height < 18 ? Theme.tiny : Theme.small
        shrink: true
        centered: true
    }
}
