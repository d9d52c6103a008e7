import QtQuick
import QtQuick.Layouts
import Yunjie

// A tab of a `TabStrip`. The chosen tab is the one whose button is not interactable.
Tap {
    id: tab
    property string text

    Layout.fillWidth: true
    Layout.fillHeight: true

    Surface {
        anchors.fill: parent
        visible: !tab.interactable || tab.pressed
        radius: Theme.radius - 2
        color: Theme.raised
        border.color: tab.pressed ? Theme.line : Theme.deepGold
    }
    Label {
        anchors { fill: parent; margins: 2 }
        words: tab.text
        bold: !tab.interactable
        ink: tab.interactable ? Theme.muted : Theme.gold
        centered: true
        shrink: true
    }
}
