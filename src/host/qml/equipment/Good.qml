import QtQuick
import QtQuick.Layouts
import Yunjie

// One good on a shelf: what it gives over what it costs, which are its action's terms. A good that is locked or that
// the player cannot pay for says so, and still takes a tap, which the shopkeeper answers.
Tap {
    id: good
    property string icon
    property string gives: control.text
    property string note
    property string currency
    readonly property bool inReach: !locked

    explainsLock: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 120

    Surface {
        anchors.fill: parent
        color: good.pressed ? Theme.raised : Theme.card
        border.color: Theme.line
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 2

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Icon { anchors.centerIn: parent; name: good.icon; size: good.height < 170 ? 56 : good.width < 160 ? 76 : 100; opacity: good.inReach ? 1 : 0.5 }
        }
        Label { words: good.gives; size: good.width > 160 ? Theme.body : Theme.small; bold: true; centered: true }
        Hint { visible: words !== ""; words: good.note; size: Theme.tiny; centered: true; shrink: true }
        Hint {
            visible: !good.inReach
            words: good.whyLocked
            ink: Theme.danger
            size: Theme.tiny
            centered: true
            shrink: true
        }
        Surface {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: 30
            radius: height / 2
            color: Theme.well
            border.color: good.inReach ? Theme.deepGold : Theme.line

            Chip {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - Theme.gap)
                icon: good.currency
                words: good.terms
                ink: good.inReach ? Theme.gold : Theme.muted
            }
        }
    }
}
