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
    // Names a label that, while it is shown, says what stands in the way.
    property alias lock: lockControl.name
    readonly property bool locked: lock !== "" && lockControl.shown
    readonly property string whyLocked: lockControl.text
    property bool interactable: control.interactable
    property string confirm
    // Says what a button without words does.
    property string caption
    readonly property bool armed: Game.taps.armed === tap
    readonly property bool pressed: area.containsPress && interactable

    signal tapped

    function run() {
        if (action)
            Game.call(action, row)
    }

    function disarm() {
        if (armed)
            Game.taps.disarm()
    }

    visible: control.shown
    onVisibleChanged: disarm()
    onRowChanged: disarm()
    onInteractableChanged: disarm()
    Component.onCompleted: if (action) Game.checkAction(action, tap)

    Control { id: control; row: tap.row }
    Control { id: lockControl }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: mouse => {
            const where = mapToItem(null, mouse.x, mouse.y)
            if (!tap.interactable || !Game.taps.admits(tap, tap.action, tap.confirm !== "", where))
                return
            tap.tapped()
            tap.run()
        }
    }
}
