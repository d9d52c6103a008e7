import QtQuick
import Yunjie

Dialog {
    title: "为你的守望者起名"
    icon: "rename"
    dismissible: false

    TextField {
        id: field
        name: "NickName.inputFieldText"
        placeholder: "输入名字"
        onVisibleChanged: if (visible) input.forceActiveFocus()
        Component.onCompleted: input.forceActiveFocus()
        onAccepted: Game.call("NickName.resetName")
    }
    // Says, where the name is typed, what keeps it from being taken.
    Hint {
        readonly property bool refused: naming.locked && field.input.text !== ""
        words: refused ? naming.whyLocked : Game.words("NickName.lengthHint")
        ink: refused ? Theme.danger : Theme.muted
    }
    Hint { words: Game.words("NickName.terms") }
    Columns {
        Button { action: "NickName.later"; text: "下次再说" }
        Button { id: naming; action: "NickName.resetName"; text: "就叫这个"; primary: true }
    }
}
