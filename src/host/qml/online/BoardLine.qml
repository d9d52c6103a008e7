import QtQuick
import QtQuick.Layouts
import Yunjie

// One place of a `Board`. The first three wear a medal.
Surface {
    id: line
    required property int index
    property string suffix
    readonly property bool medalled: index < 3
    readonly property bool vacant: entry.control.text === ""

    Layout.fillWidth: true
    implicitHeight: Math.max(medalled ? 46 : 35, entry.implicitHeight + 4)
    radius: Theme.radius - 4
    color: medalled ? Theme.raised : index % 2 ? "transparent" : Theme.bar

    Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: line.medalled ? "medal" + (line.index + 1) : ""; size: 34 }
    Hint { x: 6; width: 34; height: parent.height; visible: !line.medalled; words: line.index + 1; size: Theme.body; centered: true }
    Label {
        id: entry
        anchors { left: parent.left; leftMargin: 50; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        name: "PaiHang.top" + line.index + line.suffix
        words: line.vacant ? "虚位以待" : control.text
        size: line.medalled && !line.vacant ? Theme.heading : Theme.body
        ink: line.vacant ? Theme.muted : line.index === 0 ? Theme.gold : Theme.ink
        opacity: line.vacant ? 0.7 : 1
    }
}
