import QtQuick
import Yunjie

// Says, in the middle of its parent, why there is nothing to show.
Column {
    property alias words: reason.words

    anchors.centerIn: parent
    width: parent.width - 4 * Theme.pad
    spacing: Theme.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "empty"; size: 48; opacity: 0.6 }
    Hint { id: reason; width: parent.width; centered: true }
}
