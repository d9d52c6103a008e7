import QtQuick
import Yunjie

Dialog {
    title: "为你的守望者起名"
    icon: "rename"
    dismissible: false

    TextField {
        name: "NickName.inputFieldText"
        placeholder: Game.words("NickName.lengthHint")
        onVisibleChanged: if (visible) input.forceActiveFocus()
        Component.onCompleted: input.forceActiveFocus()
        onAccepted: Game.call("NickName.resetName")
    }
    Hint { words: Game.words("NickName.terms") }
    Columns {
        Button { action: "NickName.later"; text: "下次再说" }
        Button { action: "NickName.resetName"; name: "NickName.confirmButton"; text: "就叫这个"; primary: true }
    }
}
