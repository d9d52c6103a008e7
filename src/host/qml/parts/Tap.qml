import QtQuick
import Yunjie

// The part of every button that takes a tap and runs `action`, in a list with its `row`. `name` (and `field`) give
// the control that says whether it is shown and interactable. With `confirm` set, the first tap only arms it.
Item {
    id: tap
    property string action
    property alias name: control.name
    property int row: -1
    property alias field: control.field
    readonly property alias control: control
    property bool interactable: control.interactable
    property string confirm
    // Says what a button without words does.
    property string caption
    readonly property bool armed: disarm.running
    readonly property bool pressed: area.containsPress && interactable

    signal tapped

    function run() {
        if (action)
            Game.call(action, row)
    }

    visible: control.shown
    onVisibleChanged: disarm.stop()
    onRowChanged: disarm.stop()
    Component.onCompleted: if (action) Game.checkAction(action, tap)

    Control { id: control; row: tap.row }
    Timer { id: disarm; interval: 4000 }
    // Any other action may change what this one would destroy.
    Connections {
        target: tap.armed ? Game : null
        function onActionCalled() { disarm.stop() }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            if (!tap.interactable)
                return
            if (tap.confirm && !tap.armed)
                return disarm.start()
            disarm.stop()
            tap.tapped()
            tap.run()
        }
    }
}
