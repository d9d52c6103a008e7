import QtQuick

GateNotice {
    title: "世界首领尚未开启"
    message: "转生12次后，才能讨伐世界首领。"
}
