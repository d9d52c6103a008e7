pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// One page of achievements, under a line of small print.
ColumnLayout {
    id: goals
    property int page
    property alias note: smallPrint.words

    Control { id: contents; name: "Achievement.go" + goals.page }

    visible: contents.shown
    spacing: Theme.gap

    Hint { id: smallPrint }
    RowList {
        id: rows
        name: "Achievement.parentGo" + goals.page
        delegate: ListRow {
            id: goal
            list: rows.name
            padding: 4
            height: Math.max(66, implicitHeight)
            border.color: reached.shown ? Theme.deepGold : Theme.card

            Control { id: reached; name: goal.list; row: goal.index; field: "reached" }
            Picture { name: goal.list; row: goal.index; field: "picture"; size: 56 }
            ColumnLayout {
                spacing: 2

                Label { name: goal.list; row: goal.index; field: "text"; size: Theme.small; ink: Theme.muted }
                Gauge {
                    id: progress
                    name: goal.list; row: goal.index; field: "progress"
                    implicitHeight: 8
                    fill: reached.shown ? Theme.deepGold : Theme.experience
                }
                // Anchored rather than laid out: Qt 6.4 does not always lay a row of a list out again when only the
                // width of its words changes.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(gives.implicitHeight, standing.implicitHeight)

                    RowLayout {
                        anchors { left: parent.left; right: standing.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                        Label {
                            id: gives
                            name: goal.list; row: goal.index; field: "gives"
                            size: Theme.small
                            ink: reached.shown ? Theme.good : Theme.gold
                        }
                        Icon { name: reached.shown ? "check" : ""; size: 16 }
                    }
                    Hint {
                        id: standing
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: goal.list; row: goal.index; field: "standing"
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
}
