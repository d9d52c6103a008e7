import QtQuick
import Yunjie

Notice {
    title: "罪域尚未开启"
    message: Game.words("MTchoice.notice1")
}
