pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Dialog {
    title: "装备详情"
    icon: "info"

    RowLayout {
        spacing: Theme.pad

        Picture { name: "Equi.detailIcon"; size: 80 }
        ColumnLayout {
            spacing: 1

            Label { name: "Equi.equiName"; bold: true }
            Hint { name: "Equi.equiQuality" }
            Hint { name: "Equi.equiLevel" }
            Hint { name: "Equi.equiClass" }
        }
    }
    Card {
        color: Theme.well
        spacing: 4

        Heading { id: mainValue; name: "Equi.equiFixedAttribute" }
        Repeater {
            model: Rows { id: entries; name: "Equi.detailEntries" }

            Label {
                required property int index
                name: entries.name; row: index; field: "text"
            }
        }
    }
    Legend { about: "rates"; visible: mainValue.words.includes("四率") }
}
