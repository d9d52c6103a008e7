import QtQuick
import Yunjie

// A rounded rectangle, drawn in the window's own pixels. A plain one that is scaled with the window has blurred
// corners when the window is large, and loses parts of its border when it is small.
Item {
    id: surface
    property alias color: face.color
    property alias border: face.border
    property real radius: Theme.radius
    // The border's width.
    property real edge: 1

    Rectangle {
        id: face
        width: Math.round(surface.width * Theme.scale)
        height: Math.round(surface.height * Theme.scale)
        scale: 1 / Theme.scale
        transformOrigin: Item.TopLeft
        radius: surface.radius * Theme.scale
        border { color: "transparent"; width: Math.ceil(surface.edge * Theme.scale - 0.25) }
    }
}
