import QtQuick
import QtQuick.Layouts
import Yunjie

// A full panel: a title bar, with a way back unless it is a tab, over a column. `trailing` goes into the title bar.
Rectangle {
    id: page
    property string title
    property string icon
    property bool isTab: false
    property alias trailing: extras.data
    default property alias content: column.data

    color: Theme.sky

    Rectangle {
        id: titleBar
        width: parent.width
        height: 52
        color: Theme.bar

        RowLayout {
            anchors { fill: parent; leftMargin: page.isTab ? Theme.pad : 2; rightMargin: Theme.pad }
            spacing: 6

            IconButton { visible: !page.isTab; action: "Panels.back"; icon: "back"; caption: "返回" }
            Icon { name: page.icon; size: 28 }
            Heading { words: page.title; size: Theme.title; Layout.minimumWidth: implicitWidth; shrink: true }
            RowLayout { id: extras; spacing: Theme.gap; Layout.fillWidth: false }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
    }
    ColumnLayout {
        id: column
        anchors { top: titleBar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: Theme.pad; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap
    }
}
