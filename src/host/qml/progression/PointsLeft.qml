import QtQuick
import Yunjie

Dialog {
    title: "还有点数没有分配"
    icon: "warning"

    Control { id: points; name: "Reincarnation.freePoints" }
    Label { words: "你还剩<color=#F2C46D>" + points.text + "</color>点。转生只继承已经加上的点数，剩余的会全部失去。" }
    Columns {
        Button { action: "Panels.Reincarnation"; text: "仍然前往" }
        Button { action: "Panels.back"; text: "先去加点"; primary: true }
    }
}
