import QtQuick
import QtQuick.Layouts
import Yunjie

// Stands above every page while the store does not answer, while an action waits for its answer, and once the
// answers have settled what was waiting. Otherwise it has no height.
Rectangle {
    readonly property bool saying: silence.shown || waiting.shown || notice.shown

    visible: saying
    height: visible ? lines.implicitHeight + 2 * 6 : 0
    color: silence.shown ? Theme.deepDanger : Theme.raised

    Control { id: silence; name: "Journal.silence" }
    Control { id: waiting; name: "Journal.waiting" }
    Control { id: notice; name: "Journal.notice" }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 2 }
        spacing: Theme.gap

        Icon { name: silence.shown ? "warning" : "cloud"; size: 22 }
        ColumnLayout {
            id: lines
            spacing: 0

            Label { visible: silence.shown; words: silence.text; size: Theme.small; bold: true; shrink: true }
            Label { visible: waiting.shown; words: waiting.text; size: Theme.small; shrink: true }
            Label { visible: notice.shown; words: notice.text; size: Theme.small; ink: Theme.gold; shrink: true }
        }
        IconButton {
            visible: notice.shown
            action: "Journal.dismiss"
            icon: "close"
            caption: "知道了"
        }
    }
}
