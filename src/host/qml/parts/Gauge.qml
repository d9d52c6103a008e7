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
    // Whether a "part/whole" is too long to be read on one line. It then takes two, or if the gauge is too low for
    // that, leaves the whole to the bar. Judged by the whole, so that it does not change as the part falls.
    readonly property var halves: words.control.text.split("/")
    readonly property bool crowded: halves.length === 2 && whole.advanceWidth > width - 4
    readonly property int twoLines: 30

    Layout.fillWidth: true
    implicitHeight: 18
    radius: 4
    color: Theme.well

    Control { id: slider; row: gauge.row }
    // At the smallest size that the words may take.
    TextMetrics {
        id: whole
        font { family: Theme.family; pixelSize: Theme.tiny }
        text: words.control.text
    }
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
        words: !gauge.crowded ? control.text : gauge.height < gauge.twoLines ? gauge.halves[0] : gauge.halves.join("\n/")
        size: gauge.height < 18 || gauge.crowded ? Theme.tiny : Theme.small
        lineHeight: gauge.crowded && gauge.height >= gauge.twoLines ? 0.85 : 1
        shrink: true
        centered: true
    }
}
