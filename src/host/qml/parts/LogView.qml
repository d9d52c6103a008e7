pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// The fight log of this `name`. It follows its newest line, except while a finger holds it.
Surface {
    property alias name: lines.name
    property alias whyEmpty: lines.whyEmpty

    Layout.fillWidth: true
    Layout.fillHeight: true
    color: Theme.well
    border.color: Theme.line

    RowList {
        id: lines

        function follow() {
            if (moving)
                return
            // Twice, since a line in larger type gets its height only once it is in view.
            positionViewAtEnd()
            forceLayout()
            positionViewAtEnd()
        }

        anchors { fill: parent; margins: Theme.gap }
        spacing: 0
        onCountChanged: Qt.callLater(follow) // qmllint disable type
        onHeightChanged: Qt.callLater(follow) // qmllint disable type
        delegate: Label {
            required property int index
            width: lines.width - Theme.gutter
            name: lines.name
            row: index
            field: "line"
            size: Theme.small
            ink: Theme.muted
        }
    }
}
