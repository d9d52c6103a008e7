import QtQuick

GateNotice {
    title: "塔主之争尚未开启"
    message: "转生50次，并在迷惘最高难度的二十五层获胜后，才能参与塔主之争。"
}
