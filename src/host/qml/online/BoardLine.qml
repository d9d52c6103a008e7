import QtQuick
import QtQuick.Layouts
import Yunjie

// One place of a `Board`, on one line. The first three wear a medal. A long name is cut to fit; the score never is.
Surface {
    id: line
    required property int index
    property string suffix
    readonly property bool medalled: index < 3
    readonly property bool vacant: who.control.text === ""
    readonly property int size: medalled && !vacant ? Theme.heading : Theme.body

    Layout.fillWidth: true
    implicitHeight: Math.max(medalled ? 46 : 35, parts.implicitHeight + 4)
    radius: Theme.radius - 4
    color: medalled ? Theme.raised : index % 2 ? "transparent" : Theme.bar

    Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: line.medalled ? "medal" + (line.index + 1) : ""; size: 34 }
    Hint { x: 6; width: 34; height: parent.height; visible: !line.medalled; words: line.index + 1; size: Theme.body; centered: true }
    RowLayout {
        id: parts
        anchors { left: parent.left; leftMargin: 50; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Label {
            id: who
            name: "PaiHang.name" + line.index + line.suffix
            words: line.vacant ? "虚位以待" : control.text
            size: line.size
            ink: line.vacant ? Theme.muted : line.index === 0 ? Theme.gold : Theme.ink
            opacity: line.vacant ? 0.7 : 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Label {
            name: "PaiHang.score" + line.index + line.suffix
            size: line.size
            ink: line.index === 0 ? Theme.gold : Theme.ink
            shrink: true
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: false
            Layout.maximumWidth: parts.width / 2
        }
    }
}
