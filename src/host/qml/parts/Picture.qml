import QtQuick
import QtQuick.Layouts
import Yunjie

// A picture of assets/: a control's (`name`, `row`, `field`), or a fixed `asset` such as "monsters/hero".
// Drawn at the window's own resolution.
Image {
    property alias name: control.name
    property alias row: control.row
    property alias field: control.field
    property string asset: control.text
    // For a square picture; any other sets `pictureWidth` and `pictureHeight`.
    property real size: 48
    property real pictureWidth: size
    property real pictureHeight: size

    Control { id: control }

    source: asset && pictureWidth > 0 && pictureHeight > 0 ? "image://pictures/" + asset : ""
    sourceSize: Qt.size(Math.ceil(pictureWidth * Theme.scale), Math.ceil(pictureHeight * Theme.scale)) // qmllint disable type
    width: pictureWidth
    height: pictureHeight
    Layout.preferredWidth: pictureWidth
    Layout.preferredHeight: pictureHeight
}
