import QtQuick
import Yunjie

Notice {
    title: "雇佣券不足"
    message: Game.words("MTchoice.notice3")
}
