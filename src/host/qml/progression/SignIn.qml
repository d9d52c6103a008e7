import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "七日签到"
    icon: "signIn"
    trailing: Chip { icon: "diamond"; name: "Purse.diamond" }

    Hint { words: Game.words("Sign.terms") }
    Columns {
        Layout.fillHeight: true
        columns: 3

        Repeater {
            model: 6

            SignDay { required property int index; day: index + 1 }
        }
        SignDay { day: 7; gemSize: 92; Layout.columnSpan: 3 }
    }
    Button { action: "Sign.OnSignClick"; name: "Sign.signButton"; primary: true; implicitHeight: 52 }
}
