import QtQuick
import QtQuick.Layouts
import Yunjie

// A dialog that only tells: a `message`, and whatever else is put into it.
Dialog {
    property alias message: label.words
    default property alias more: extra.data

    icon: "lock"

    Label { id: label }
    ColumnLayout { id: extra; visible: children.length > 0 }
    Button { action: "Panels.back"; text: "知道了"; primary: true }
}
