import QtQuick
import QtQuick.Layouts
import Yunjie

// Text in the game's markup: a control's (`name`, and in a list `row` and `field`), or the scene's own `words`.
// It wraps, or with `shrink` first gets smaller to stay on one line, but never below the theme's smallest print. It is
// never cut off.
Text {
    property alias name: control.name
    property alias row: control.row
    property alias field: control.field
    readonly property alias control: control
    property string words: control.text
    property int size: Theme.body
    property bool bold: false
    property color ink: Theme.ink
    property bool shrink: false
    property bool centered: false

    Control { id: control }

    Layout.fillWidth: true
    visible: control.shown
    text: Game.styled(words)
    textFormat: Text.StyledText
    color: control.tint || ink
    font { family: Theme.family; pixelSize: size; bold: bold }
    wrapMode: Text.Wrap
    fontSizeMode: shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(size, Theme.tiny)
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
