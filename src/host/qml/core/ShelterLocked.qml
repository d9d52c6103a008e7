import QtQuick
import Yunjie

GateNotice {
    title: "庇护所尚未开启"
    message: Game.words("LimitRecCnt.helpNotice")
}
