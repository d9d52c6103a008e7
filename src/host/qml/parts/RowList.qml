import QtQuick
import QtQuick.Layouts
import Yunjie

// The list of this `name`. Only its visible rows exist; when it has none, it says why.
ListView {
    id: list
    property alias name: rows.name
    property string whyEmpty

    Layout.fillWidth: true
    Layout.fillHeight: true
    model: Rows { id: rows }
    spacing: 6
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds

    Scrolling { view: list }
    Column {
        parent: list
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.pad
        visible: list.count === 0 && list.whyEmpty !== ""
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "empty"; size: 48; opacity: 0.6 }
        Hint { width: parent.width; words: list.whyEmpty; centered: true }
    }
}
