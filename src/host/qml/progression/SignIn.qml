import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: Game.words("Sign.title")
    icon: "signIn"
    trailing: Chip { icon: "diamond"; name: "Purse.diamond" }

    Hint { words: Game.words("Sign.terms") }
    Columns {
        Layout.fillHeight: true
        columns: 3

        Repeater {
            // The last day stands alone, below the others.
            model: Game.count("Sign.days") - 1

            SignDay { required property int index; day: index + 1 }
        }
        SignDay { day: Game.count("Sign.days"); gemSize: 92; Layout.columnSpan: 3 }
    }
    Button { action: "Sign.OnSignClick"; text: "签到"; primary: true; implicitHeight: 52 }
}
