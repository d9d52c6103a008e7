import QtQuick
import Yunjie

// The part of every button that takes a tap and runs `action`, in a list with its `row`. `name` (and `field`) give
// the control that says whether it is shown and interactable. What the button shows of its lock, its terms and its
// warning, and whether it takes a tap, come from the action's own offer: while there is a warning, the first tap only
// arms it. A page cannot make it take a tap that they refuse.
Item {
    id: tap
    property string action
    property alias name: control.name
    property int row: -1
    property alias field: control.field
    readonly property alias control: control
    readonly property bool locked: offer.locked
    readonly property string whyLocked: offer.lock
    readonly property string terms: offer.terms
    readonly property string warning: locked ? "" : offer.warning
    // A locked button takes no tap, unless it is one that answers with what stands in the way.
    property bool explainsLock: false
    // For a button without an action, such as a list's own scroll buttons: it has nothing to do now.
    property bool idle: false
    readonly property bool interactable: !idle && control.interactable && offer.interactable && (explainsLock || !locked)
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
    onWarningChanged: disarm()
    Component.onCompleted: if (action) Game.checkAction(action, tap)

    Control { id: control; row: tap.row }
    Offer { id: offer; action: tap.action; row: tap.row }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: mouse => {
            const where = mapToItem(null, mouse.x, mouse.y)
            if (!tap.interactable || (tap.locked && !tap.explainsLock))
                return
            if (!Game.taps.admits(tap, tap.action, tap.warning !== "", where))
                return
            tap.tapped()
            tap.run()
        }
    }
}
