import QtQuick
import QtQuick.Layouts
import Yunjie

// A dialog that only tells: a `message` or the label of this `name`, and whatever else is put into it.
Dialog {
    property alias message: label.words
    property alias name: label.name
    default property alias more: extra.data

    icon: "lock"

    Label { id: label }
    ColumnLayout { id: extra; visible: children.length > 0 }
    Button { action: "Panels.back"; text: "知道了"; primary: true }
}
