import QtQuick
import "../core"

GateNotice {
    title: "七星尚未开启"
    name: "SevenStar.conditions"
}
