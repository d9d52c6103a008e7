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
            Button { action: "Help.strHelp"; name: "Help.strBt1"; lock: action + "Lock"; text: Game.words(action + "Gives"); detail: Game.words(action + "Cost"); primary: true }
            Button { action: "Help.str1Help"; name: "Help.strBt5"; lock: action + "Lock"; text: Game.words(action + "Gives"); detail: Game.words(action + "Cost"); primary: true }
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
        Step { title: "D级"; needs: Game.words("Help.gradeD") }
        Step { title: "C级"; needs: Game.words("Help.gradeC") }
        Step { title: "B级"; needs: Game.words("Help.gradeB") }
        Step { title: "A级"; needs: Game.words("Help.gradeA") }
    }
    Card {
        spacing: 4

        RowLayout {
            Icon { name: "shelter"; size: 30 }
            Heading { words: "庇护所等级"; size: Theme.heading }
        }
        Hint { words: Game.words("Help.levelTerms") }
        Step { title: Game.words("Help.level1Title"); needs: Game.words("Help.level1") }
        Step { title: Game.words("Help.level2Title"); needs: Game.words("Help.level2") }
        Step { title: Game.words("Help.level3Title"); needs: Game.words("Help.level3") }
        Step { title: Game.words("Help.level4Title"); needs: Game.words("Help.level4") }
    }

    component Step: RowLayout {
        property alias title: titleLabel.words
        property alias needs: needsLabel.words

        Label { id: titleLabel; bold: true; Layout.fillWidth: false; Layout.preferredWidth: 36 }
        Label { id: needsLabel; size: Theme.small }
    }
}
