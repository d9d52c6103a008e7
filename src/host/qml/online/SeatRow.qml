import QtQuick
import QtQuick.Layouts
import Yunjie

// One of the six seats, by its place in the list: the master's at 0, then the guards' from the highest down.
ListRow {
    id: seat
    // Whether the player is the master.
    property bool managed
    readonly property bool isGuard: index > 0

    component SeatButton: Button {
        Layout.fillWidth: false
        implicitHeight: Theme.touch
        size: Theme.small
    }

    padding: 4
    border.color: own.shown ? Theme.deepGold : "transparent"

    Control { id: own; name: "TaZhu.own" + seat.index }
    Control { id: title; name: "TaZhu.title" + seat.index }
    Control { id: holder; name: "TaZhu.top" + (seat.index + 1) }
    Control { id: mayApply; name: seat.isGuard ? "TaZhu.shengqing" + seat.index + "GO" : "" }

    Picture { asset: "monsters/seat" + (Game.count("TaZhu.seats") - seat.index); size: seat.isGuard ? 46 : 60 }
    ColumnLayout {
        spacing: 0

        // Anchored rather than laid out, so that the name takes the room that the title leaves, and no more.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(seatTitle.implicitHeight, seatHolder.implicitHeight)

            Heading { id: seatTitle; anchors.verticalCenter: parent.verticalCenter; words: title.text }
            Label {
                id: seatHolder
                // A vacant seat bears its own title for a name.
                readonly property bool held: holder.text !== "" && holder.text !== title.text
                anchors { left: seatTitle.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                words: held ? holder.text : holder.text ? "虚位以待" : "尚未获取"
                ink: held ? Theme.ink : Theme.muted
                // A long name is cut to fit, as on the boards.
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Hint { name: "TaZhu.terms" + seat.index; size: Theme.tiny; shrink: true }
    }
    SeatButton {
        visible: seat.isGuard && mayApply.shown
        action: seat.isGuard ? "TaZhu.shengqing" + seat.index : ""
        name: action && action + "Bt"
        text: "申请"
        primary: true
    }
    SeatButton {
        visible: seat.isGuard && control.shown
        action: "TaZhu.liRen"
        name: seat.isGuard ? "TaZhu.liren" + seat.index + "GO" : ""
        text: "离任"
    }
    SeatButton {
        visible: seat.isGuard && seat.managed
        action: seat.isGuard ? Game.words("GuanLi.dismissal" + seat.index) : ""
        text: "罢免"
    }
}
