import QtQuick
import QtQuick.Layouts
import Yunjie

// One thing to do with the cloud save: what it does, and the button of this `name`, whose action says the day's state.
Card {
    id: card
    property string icon
    property string title
    property string blurb
    property alias action: button.action
    property alias name: button.name
    property alias primary: button.primary

    RowLayout {
        spacing: Theme.pad

        Icon { name: card.icon; size: 44 }
        Hint { words: card.blurb; ink: Theme.ink }
    }
    Button { id: button; text: card.title }
}
