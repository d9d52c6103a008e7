import QtQuick

GateNotice {
    title: "每日首领尚未开启"
    message: "转生15次后，才能挑战每日首领。"
}
