import QtQuick
import Yunjie

GateNotice {
    title: "每日首领尚未开启"
    message: Game.words("LimitRecCnt.skyNotice")
}
