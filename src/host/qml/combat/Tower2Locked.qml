import QtQuick
import Yunjie

Notice {
    title: "葬地尚未开启"
    message: Game.words("MTchoice.notice2")
}
