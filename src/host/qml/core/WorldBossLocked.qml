import QtQuick
import Yunjie

GateNotice {
    title: "世界首领尚未开启"
    message: Game.words("LimitRecCnt.worldNotice")
}
