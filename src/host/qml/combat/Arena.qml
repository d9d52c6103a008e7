pragma ComponentBehavior: Bound
import QtQuick
import Yunjie

// The tower, and the team in it. A few monsters stand large; a crowd of up to 19 lines up in two columns.
Stage {
    implicitHeight: 346
    backdrop.name: "Fight.backdrop"

    Rows { id: team; name: "Monsters.onStage" }
    Control { id: ban; name: "Fight.ban" }

    Tap {
        id: towerButton
        action: "Panels.MTchoice"
        width: 176
        height: Theme.touch

        Surface {
            anchors { fill: parent; margins: 4 }
            radius: height / 2
            color: towerButton.pressed ? Theme.raised : Theme.bar
            border.color: Theme.line
        }
        Picture { x: 12; y: 8; name: "Fight.towerIcon"; size: 24 }
        Label { x: 42; height: parent.height; name: "Fight.curMT" }
        Hint { x: 130; height: parent.height; words: "切换"; ink: Theme.gold }
    }
    Surface {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        width: areaHint.implicitWidth + 2 * Theme.pad
        height: Theme.touch - 2 * Theme.gap
        radius: height / 2
        color: Theme.bar

        Hint { id: areaHint; anchors.centerIn: parent; name: "Maps.areaHint" }
    }

    Grid {
        id: grid
        readonly property int lines: Math.max(1, Math.ceil(team.count / columns))

        anchors { fill: parent; margins: 6; topMargin: Theme.touch }
        visible: !ban.shown
        columns: team.count > 1 ? 2 : 1

        Repeater {
            model: team

            MonsterRow {
                width: grid.width / grid.columns
                height: Math.floor(grid.height / grid.lines)
            }
        }
    }
    Hint { anchors.centerIn: parent; visible: team.count === 0 && !ban.shown; words: "正在寻找对手……" }
    Card {
        anchors.centerIn: parent
        width: 320
        visible: ban.shown
        border.color: Theme.danger

        Chip { icon: "warning"; words: "账号已被封禁"; size: Theme.heading; ink: Theme.danger }
        Label { words: "检测到数据异常，战斗已停止。如有疑问，请联系所在服务器的管理者。" }
    }
}
