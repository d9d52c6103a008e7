import QtQuick
import Yunjie

// One member of the team. It flinches when it is hit, and topples and fades when it dies.
Item {
    id: member
    required property int index
    readonly property string list: "Monsters.onStage"
    readonly property bool standing: height > 120
    readonly property bool fallen: health.value === 0
    property real lastHealth: 0

    Timer { id: flinch; interval: 140 }

    Picture {
        id: picture
        name: member.list; row: member.index; field: "monsterImage"
        size: member.standing ? Math.min(190, member.height - 44) : Math.min(72, member.height)
        x: (member.standing ? (member.width - size) / 2 : 0) + (flinch.running ? size / 20 : 0)
        y: (member.height - size - (member.standing ? 44 : 0)) / 2
        rotation: member.fallen ? 75 : 0
        opacity: member.fallen ? 0.35 : 1
    }
    Rectangle {
        anchors.centerIn: picture
        visible: flinch.running
        width: picture.size
        height: Math.max(2, picture.size / 30)
        radius: height / 2
        rotation: -38
        antialiasing: true
        color: Theme.ink
    }
    Item {
        x: member.standing ? (member.width - 200) / 2 : picture.size + 3
        y: member.standing ? picture.y + picture.size : (member.height - height) / 2
        width: member.standing ? 200 : member.width - picture.size - 7
        height: member.height > 44 ? 40 : 29
        opacity: member.fallen ? 0.55 : 1

        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: health.top }
            name: member.list; row: member.index; field: "monsterNameText"
            size: parent.height > 30 ? Theme.small : Theme.tiny
            centered: member.standing
            shrink: true
            font.strikeout: member.fallen
        }
        Gauge {
            id: health
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height > 30 ? 18 : 14
            name: member.list; row: member.index; field: "monsterHPSlider"
            label: member.list; labelField: "monsterHPText"
            fill: Theme.foeHealth
            onValueChanged: {
                if (value < member.lastHealth)
                    flinch.restart()
                member.lastHealth = value
            }
        }
    }
}
