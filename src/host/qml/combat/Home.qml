import QtQuick
import QtQuick.Layouts
import Yunjie

// The fight is the home screen.
Rectangle {
    color: Theme.sky

    component Stepper: Surface {
        id: stepper
        property string caption
        property string step
        property string what

        implicitHeight: Theme.touch
        color: Theme.card
        border.color: Theme.line

        RowLayout {
            anchors.fill: parent
            spacing: 0

            IconButton {
                action: "Maps.before" + stepper.step
                icon: "left"
                size: 18
                caption: "上一" + stepper.what
            }
            Label { name: stepper.caption; centered: true; shrink: true }
            IconButton {
                action: "Maps.next" + stepper.step
                icon: "right"
                size: 18
                caption: "下一" + stepper.what
            }
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 6

        HeroBanner {}
        Columns {
            columnSpacing: 6

            Stepper { caption: "Fight.mapMsg"; step: "Map"; what: "难度" }
            Stepper { caption: "Fight.progressMsg"; step: "Progress"; what: "区域" }
        }
        Hint { name: "Fight.multiplierLegend"; size: Theme.tiny; shrink: true; Layout.topMargin: -4; Layout.bottomMargin: -4 }
        Arena {}
        LogView { name: "Fight.fightText" }
        Legend { about: "units"; Layout.topMargin: -4; Layout.bottomMargin: -6 }
    }
}
