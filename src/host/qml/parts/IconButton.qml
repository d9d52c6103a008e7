import QtQuick
import Yunjie

// A bare icon to tap. Give it a `caption`.
Tap {
    id: button
    property string icon
    property real size: 22

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Surface {
        anchors.fill: parent
        visible: button.pressed || button.armed
        color: button.armed ? Theme.deepDanger : Theme.line
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        size: button.size
        opacity: button.interactable ? 1 : 0.25
    }
}
