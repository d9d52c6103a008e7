import QtQuick

GateNotice {
    title: "庇护所尚未开启"
    message: "转生20次后，才能加入庇护所。"
}
