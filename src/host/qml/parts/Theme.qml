pragma Singleton
import QtQuick

// Night sky, warm gold.
QtObject {
    readonly property color sky: "#0B1026"
    readonly property color bar: "#0E1430"
    readonly property color well: "#080C1E"
    readonly property color card: "#182045"
    readonly property color raised: "#263061"
    readonly property color line: "#323D73"
    readonly property color scrim: "#B0040612"

    readonly property color ink: "#EEF1FF"
    readonly property color muted: "#A3ADD6"
    readonly property color gold: "#F2C46D"
    readonly property color deepGold: "#D69A3C"
    readonly property color inkOnGold: "#2E1D04"
    readonly property color danger: "#FF7A7A"
    readonly property color deepDanger: "#A8323F"
    readonly property color good: "#7BE0A0"

    readonly property color health: "#2E8F5B"
    readonly property color foeHealth: "#BB3A4A"
    readonly property color experience: "#3C63C8"

    readonly property string family: "Noto Sans CJK SC"
    readonly property int tiny: 11
    readonly property int small: 13
    readonly property int body: 15
    readonly property int heading: 17
    readonly property int title: 20
    readonly property int display: 52

    readonly property int gap: 8
    readonly property int pad: 12
    readonly property int radius: 10
    readonly property int touch: 40
    // What a scrolling view takes of the margin to its right, for its scroll mark.
    readonly property int gutter: 7

    readonly property int width: 450
    readonly property int height: 800
    // Window pixels for each of the above.
    property real scale: 1
}
