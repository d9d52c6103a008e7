import QtQuick
import Yunjie

GateNotice {
    title: "塔主之争尚未开启"
    message: Game.words("CheckLv.notice")
}
