import QtQuick
import QtQuick.Layouts
import Yunjie

// One piece: a tap on its name shows its detail. Whatever is put into the row follows the lock.
ListRow {
    id: piece
    property string detailAction
    property string lockAction
    readonly property bool locked: lockMarker.shown

    padding: 4
    // Rows of one height let the list jump to any of thousands without guessing.
    implicitHeight: 54
    border.color: locked ? Theme.deepGold : "transparent"

    Control { id: lockMarker; name: piece.list; row: piece.index; field: "lockMarker" }
    Tap {
        id: face
        action: piece.detailAction
        row: piece.index
        opacity: pressed ? 0.6 : 1
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture { anchors.verticalCenter: parent.verticalCenter; name: piece.list; row: piece.index; field: "icon"; size: 38 }
        Label { x: 44; y: 2; width: face.width - x; height: 22; name: piece.list; row: piece.index; field: "text"; shrink: true }
        Hint { x: 44; y: 24; width: face.width - x; height: 20; name: piece.list; row: piece.index; field: "summary"; shrink: true }
    }
    IconButton {
        action: piece.lockAction
        row: piece.index
        icon: piece.locked ? "lock" : "unlock"
        caption: piece.locked ? "解锁" : "锁定"
        size: piece.locked ? 26 : 20
        opacity: piece.locked ? 1 : 0.5
    }
}
