import QtQuick
import QtQuick.Layouts
import Yunjie

// One thing to do with the cloud save: what it does, and the button of this `name` with the day's state on it.
Card {
    id: card
    property string icon
    property string title
    property string blurb
    property alias action: button.action
    property alias name: button.name
    property alias confirm: button.confirm
    property alias primary: button.primary

    Control { id: today; name: card.name + "State" }
    RowLayout {
        spacing: Theme.pad

        Icon { name: card.icon; size: 44 }
        Hint { words: card.blurb; ink: Theme.ink }
    }
    Button { id: button; lock: card.name + "Lock"; text: card.title; detail: today.text }
}
