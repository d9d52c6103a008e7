import QtQuick
import QtQuick.Layouts
import Yunjie

// An icon beside a short text or an amount: the label of this `name`, or `words`.
RowLayout {
    property alias icon: picture.name
    property alias name: label.name
    readonly property alias control: label.control
    property alias words: label.words
    property alias ink: label.ink
    property alias size: label.size

    spacing: 5

    Icon { id: picture; size: label.size + 7 }
    Label { id: label; size: Theme.small; shrink: true }
}
