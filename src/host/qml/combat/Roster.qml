pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// One tab of the handbook.
RowList {
    id: roster
    property alias page: contents.name

    Control { id: contents }

    visible: contents.shown
    delegate: ListRow {
        id: entry
        list: roster.name

        Picture { name: entry.list; row: entry.index; field: "picture"; size: 88 }
        ColumnLayout {
            spacing: 1

            RowLayout {
                Heading { name: entry.list; row: entry.index; field: "name"; size: Theme.heading; shrink: true }
                Hint { name: entry.list; row: entry.index; field: "rank"; Layout.fillWidth: false }
            }
            Label { name: entry.list; row: entry.index; field: "values"; size: Theme.small; shrink: true }
            Hint { name: entry.list; row: entry.index; field: "traits"; shrink: true }
            Hint { name: entry.list; row: entry.index; field: "rates"; shrink: true }
            Hint { name: entry.list; row: entry.index; field: "habitat" }
        }
    }
}
