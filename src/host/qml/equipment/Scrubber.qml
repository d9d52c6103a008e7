pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// Takes a long list to either end, or to anywhere between, in one touch. It keeps its place even beside a short
// list, so that it never appears under a finger.
RowLayout {
    id: scrubber
    required property ListView view
    readonly property real overflow: view.contentHeight - view.height
    readonly property bool needed: overflow > 1

    Layout.fillHeight: false
    spacing: Theme.gap

    component Jump: Button {
        Layout.fillWidth: false
        implicitHeight: Theme.touch
        size: Theme.small
        idle: !scrubber.needed
    }

    Jump { text: "开头"; onTapped: scrubber.view.positionViewAtBeginning() }
    MouseArea {
        id: track

        function follow(mouse) {
            const share = Math.max(0, Math.min(1, (mouse.x - knob.width / 2) / (width - knob.width)))
            scrubber.view.positionViewAtIndex(Math.round(share * (scrubber.view.count - 1)), ListView.Center)
        }

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        enabled: scrubber.needed
        opacity: enabled ? 1 : 0.3
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)

        Surface { anchors.centerIn: parent; width: parent.width; height: 6; radius: 3; color: Theme.line }
        Surface {
            id: knob
            anchors.verticalCenter: parent.verticalCenter
            x: scrubber.needed ? (track.width - width) * (scrubber.view.contentY - scrubber.view.originY) / scrubber.overflow : 0
            width: 34; height: 20; radius: 10
            color: track.pressed ? Theme.deepGold : Theme.gold
        }
    }
    Jump { text: "末尾"; onTapped: scrubber.view.positionViewAtEnd() }
}
