import QtQuick
import QtQuick.Layouts
import Yunjie

// The input field of this `name`. It takes Chinese from an input method.
Surface {
    property alias name: control.name
    property string placeholder
    property bool secret: false
    property alias input: input

    signal accepted

    Layout.fillWidth: true
    implicitHeight: 46
    color: Theme.well
    border.color: input.activeFocus ? Theme.gold : Theme.line

    Control { id: control }
    Label {
        anchors.fill: input
        visible: input.displayText === "" && input.preeditText === ""
        words: parent.placeholder
        ink: Theme.muted
        shrink: true
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Theme.pad; rightMargin: Theme.pad }
        text: control.text
        color: Theme.ink
        selectionColor: Theme.experience
        font { family: Theme.family; pixelSize: Theme.heading }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: parent.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "*"
        maximumLength: 128
        selectByMouse: true
        activeFocusOnTab: true
        clip: true
        onTextChanged: control.write(text)
        onAccepted: parent.accepted()
    }
}
