pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

// One leaderboard, whose controls' names end in `suffix`. Buttons put into it stand beside its refresh button.
ColumnLayout {
    id: board
    property string suffix
    property string rules
    property string whyEmpty
    default property alias buttons: buttonRow.data
    readonly property bool drawn: own.words !== ""

    spacing: 6

    children: [
        ScrollColumn {
            visible: board.drawn

            Card {
                padding: 6
                spacing: 2

                Repeater {
                    model: Game.count("PaiHang.places")

                    BoardLine { suffix: board.suffix }
                }
            }
            Hint { words: board.rules + Game.words("upData.terms"); size: Theme.tiny }
        },
        Item {
            visible: !board.drawn
            Layout.fillWidth: true
            Layout.fillHeight: true

            WhyEmpty { words: board.whyEmpty || "还没有取得榜单。连上网络后，切换页签即可重试。" }
        },
        Card {
            padding: Theme.gap
            spacing: 2
            border.color: Theme.deepGold

            Heading { id: own; name: "PaiHang.myText" + board.suffix; visible: board.drawn; shrink: true; centered: true }
            Label { name: "PaiHang.rewardText" + board.suffix; visible: words !== ""; size: Theme.small; centered: true }
            Hint { name: "PaiHang.nextRefresh" + board.suffix; size: Theme.tiny; centered: true }
        },
        Columns {
            id: buttonRow
            columns: 3

            Button {
                action: "PaiHang.refreshForce" + board.suffix
                name: "PaiHang.refreshBt" + board.suffix
                text: "立即刷新"
                icon: "refresh"
            }
        }
    ]
}
