import QtQuick
import QtQuick.Layouts
import Yunjie

// One day of the sign-in: ticked once it is signed, framed in gold while it is today's.
Surface {
    id: card
    required property int day
    property int gemSize: 56
    readonly property bool signed: toggle.value === 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    color: due.shown ? Theme.raised : signed ? Theme.bar : Theme.card
    border.color: due.shown ? Theme.gold : Theme.line
    edge: due.shown ? 2 : 1

    Control { id: toggle; name: "Sign.toggles." + (card.day - 1) }
    Control { id: due; name: "Sign.due" + card.day }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap
        opacity: card.signed ? 0.45 : 1

        Label { words: "第" + card.day + "天"; bold: true; centered: true }
        Icon { Layout.alignment: Qt.AlignHCenter; name: "diamond"; size: card.gemSize }
        Label { name: "Sign.day" + card.day + "Text"; centered: true; shrink: true }
    }
    Icon { anchors { top: parent.top; right: parent.right; margins: Theme.gap } name: card.signed ? "check" : "" }
}
