import QtQuick
import Yunjie

// A picture with a name and an HP gauge. It flinches when the gauge drops, and topples and fades when it is empty.
// With room it stands over its gauge, and otherwise beside it. Without a gauge it only stands there.
Item {
    id: fighter
    readonly property alias picture: picture
    readonly property alias title: title
    readonly property alias health: health
    // Which way a blow throws it: 1 to the right, -1 to the left.
    property int recoil: 1
    // Fells it and takes its gauge away, for a fight that ends without drawing its gauges again.
    property bool down: false
    readonly property bool standing: height > 120
    readonly property bool fallen: down || (health.name !== "" && health.value === 0)
    // The name and the gauge together.
    readonly property int plateHeight: height <= 44 ? 29 : health.crowded && height >= 52 ? 52 : 40
    readonly property real sidePicture: Math.min(72, height)
    property real lastHealth: 0

    Timer { id: flinch; interval: 140 }

    Picture {
        id: picture
        size: fighter.standing ? Math.min(190, fighter.height - fighter.plateHeight - 4) : fighter.sidePicture
        x: (fighter.standing ? (fighter.width - size) / 2 : 0) + (flinch.running ? fighter.recoil * size / 20 : 0)
        y: (fighter.height - size - (fighter.standing ? fighter.plateHeight + 4 : 0)) / 2
        rotation: fighter.fallen ? fighter.recoil * 75 : 0
        opacity: fighter.fallen ? 0.35 : 1
    }
    Picture {
        anchors.centerIn: picture
        visible: flinch.running
        asset: "icons/slash"
        size: picture.size
        mirror: fighter.recoil < 0
    }
    Item {
        x: fighter.standing ? (fighter.width - width) / 2 : fighter.sidePicture + 3
        y: fighter.standing ? picture.y + picture.size : (fighter.height - height) / 2
        width: fighter.standing ? Math.min(fighter.width - Theme.gap, 200) : fighter.width - fighter.sidePicture - 7
        height: fighter.plateHeight
        opacity: fighter.fallen ? 0.55 : 1

        Label {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: health.top }
            size: parent.height > 30 ? Theme.small : Theme.tiny
            centered: fighter.standing
            shrink: true
            font.strikeout: fighter.fallen
        }
        Gauge {
            id: health
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height > 40 ? twoLines : parent.height > 30 ? 18 : 14
            visible: name !== "" && !fighter.down
            fill: Theme.foeHealth
            onValueChanged: {
                if (value < fighter.lastHealth)
                    flinch.restart()
                fighter.lastHealth = value
            }
        }
    }
}
