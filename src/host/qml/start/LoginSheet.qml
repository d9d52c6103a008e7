import QtQuick
import Yunjie

Card {
    color: Qt.alpha(Theme.bar, 0.92)
    border.color: Theme.deepGold

    Label { name: "LoginSheet.failure"; size: Theme.small; ink: Theme.danger; centered: true }
    Hint { name: "LoginSheet.connecting"; words: "正在登录……"; ink: Theme.gold; centered: true }
    Button {
        action: "LoginSheet.enterAsGuest"
        text: "游客登录"
        size: Theme.heading
        primary: true
    }
    Control { id: local; name: "LoginSheet.staysOnThisMachine" }
    Hint {
        words: Game.words("LoginSheet.terms")
               + (local.shown ? "没有连接服务器：账号和云存档只留在本机，不是备份。\n云存档在首次转生后开启。"
                              : Game.words("LoginSheet.cloudTerms"))
        centered: true
    }
    Columns {
        TextField { name: "LoginSheet.account"; placeholder: "账号名"; onAccepted: password.input.forceActiveFocus() }
        TextField {
            id: password
            name: "LoginSheet.password"
            placeholder: "密码"
            secret: true
            onAccepted: Game.call("LoginSheet.signIn")
        }
        Button { action: "LoginSheet.cancel"; text: "取消并退出" }
        Button { action: "LoginSheet.signIn"; icon: "account"; text: "登录或注册" }
    }
}
