import QtQuick
import QtQuick.Layouts
import Yunjie

// A button narrow enough for two of them to follow a piece's name.
Button {
    Layout.fillWidth: false
    implicitWidth: 50
    implicitHeight: 44
    size: Theme.small
}
