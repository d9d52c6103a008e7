import QtQuick
import QtQuick.Layouts
import Yunjie

Flickable {
    id: view
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.rightMargin: -Theme.gutter
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: view.width - Theme.gutter
        spacing: Theme.gap
    }
    Scrolling { view: view }
}
