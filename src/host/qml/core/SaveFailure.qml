import QtQuick
import QtQuick.Layouts
import Yunjie

// Stands above every page for as long as saving fails, and otherwise has no height.
Rectangle {
    visible: failure.shown
    height: visible ? 36 : 0
    color: Theme.deepDanger

    Control { id: failure; name: "PlayerSaveProgress.failure" }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Icon { name: "warning"; size: 22 }
        Label { words: failure.text; size: Theme.small; bold: true; shrink: true }
    }
}
