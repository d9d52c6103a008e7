import QtQuick
import "../core"

GateNotice {
    title: "七星尚未开启"
    message: "转生5次后开启第一七星，第二七星需要转生8次。"
}
