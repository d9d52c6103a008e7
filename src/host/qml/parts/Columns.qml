import QtQuick
import QtQuick.Layouts
import Yunjie

// A grid of equally wide columns, whatever the widths of their contents.
GridLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    function evenOut() {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.preferredWidth = 1
        }
    }

    onChildrenChanged: evenOut()
    Component.onCompleted: evenOut()
}
