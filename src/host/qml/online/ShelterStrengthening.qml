import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "强化庇护所"
    icon: "boost"

    Card {
        Columns {
            Chip { icon: "gold"; name: "Purse.gold" }
            Chip { icon: "diamond"; name: "Purse.diamond" }
        }
        Columns {
            Button { action: "Help.strHelp"; name: "Help.strBt1"; text: Game.words(action + "Gives"); primary: true }
            Button { action: "Help.str1Help"; name: "Help.strBt5"; text: Game.words(action + "Gives"); primary: true }
        }
        Label { name: "Help.strText"; words: control.text.trim(); visible: words !== ""; ink: Theme.gold; centered: true }
        Hint { words: Game.words("Help.strengthenTerms") }
    }
    Card {
        spacing: 4

        RowLayout {
            Icon { name: "contribution"; size: 30 }
            Heading { name: "Help.points"; size: Theme.heading; shrink: true }
            Button { action: "Help.reward"; name: "Help.rewardButton"; text: "查看等级"; size: Theme.small; Layout.fillWidth: false }
        }
        Label { name: "Help.rewardSayText"; visible: words !== ""; ink: Theme.gold }
        Repeater { model: Game.count("Help.grades"); Step { kind: "grade" } }
    }
    Card {
        spacing: 4

        RowLayout {
            Icon { name: "shelter"; size: 30 }
            Heading { words: "庇护所等级"; size: Theme.heading }
        }
        Hint { words: Game.words("Help.levelTerms") }
        Repeater { model: Game.count("Help.levels"); Step { kind: "level" } }
    }

    // The step of this `kind` that comes `index + 1`-th from the lowest.
    component Step: RowLayout {
        id: step
        required property int index
        property string kind
        readonly property string name: "Help." + kind + (index + 1)

        Label { words: Game.words(step.name + "Title"); bold: true; Layout.fillWidth: false; Layout.preferredWidth: 36 }
        Label { words: Game.words(step.name); size: Theme.small }
    }
}
