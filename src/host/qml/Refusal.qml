import QtQuick
import Yunjie

// Shown in place of the game when it must not start.
Dialog {
    title: "无法开始游戏"
    icon: "warning"
    dismissible: false

    Label { words: Game.refusal }
    Button {
        text: "退出"
        primary: true
        onTapped: Game.quit()
    }
}
