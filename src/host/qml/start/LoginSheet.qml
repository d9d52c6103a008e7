import QtQuick
import QtQuick.Layouts
import Yunjie

Card {
    color: Qt.alpha(Theme.bar, 0.92)
    border.color: Theme.deepGold

    Label { name: "LoginSheet.failure"; size: Theme.small; ink: Theme.danger; centered: true }
    Hint { name: "LoginSheet.connecting"; words: "正在登录……"; ink: Theme.gold; centered: true }
    Button {
        action: "LoginSheet.enterAsGuest"
        name: "LoginSheet.guestButton"
        text: "游客登录"
        detail: "不用注册，立即开始"
        size: Theme.heading
        primary: true
    }
    Hint { words: "或用账号登录，换了设备也能取回云存档。\n新的账号名会自动注册。"; centered: true }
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
        Button { action: "LoginSheet.signIn"; name: "LoginSheet.signInButton"; icon: "account"; text: "登录或注册" }
    }
}
