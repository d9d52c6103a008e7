import QtQuick
import Yunjie

// Everything is laid out 450 wide and at least 800 high, and scaled to the window.
Item {
    id: window
    width: Theme.width
    height: Theme.height

    Binding {
        target: Theme
        property: "scale"
        value: Math.min(window.width / Theme.width, window.height / Theme.height)
    }

    Loader {
        x: Math.round((window.width - width * scale) / 2)
        width: Theme.width
        height: window.height / scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
        source: Game.sceneView
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: Game.call("Panels.back")
    }
}
