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
    Layout.rightMargin: -Theme.gutter
    model: Rows { id: rows }
    spacing: 6
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds

    Scrolling { view: list }
    WhyEmpty { parent: list; visible: list.count === 0 && list.whyEmpty !== ""; words: list.whyEmpty }
}
