import QtQuick
import QtQuick.Layouts
import Yunjie

// A rounded surface that holds a column.
Surface {
    id: card
    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.pad

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    color: Theme.card
    border.color: Theme.line

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        // Laid out before the card has a width, labels wrap at every character, and Qt 6.4 leaves some where that put them.
        width: (parent.width > 0 ? parent.width : Theme.width) - 2 * card.padding
        height: parent.height - 2 * card.padding
        spacing: Theme.gap
    }
}
