import QtQuick
import Yunjie

// A picture of assets/icons/, by its bare name.
Item {
    id: icon
    property string name
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    visible: name !== ""

    Picture { asset: icon.name && "icons/" + icon.name; size: icon.size }
}
