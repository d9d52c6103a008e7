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
            Button { action: "Help.strHelp"; name: "Help.strBt1"; lock: action + "Lock"; text: "强化 贡献+1"; detail: "100万金币、1万钻石"; primary: true }
            Button { action: "Help.str1Help"; name: "Help.strBt5"; lock: action + "Lock"; text: "超级强化 贡献+5"; detail: "500万金币、5万钻石"; primary: true }
        }
        Label { name: "Help.strText"; words: control.text.trim(); visible: words !== ""; ink: Theme.gold; centered: true }
        Hint { words: "每天任选一种，庇护所都得到100万金币和1万钻石。" }
    }
    Card {
        spacing: 4

        RowLayout {
            Icon { name: "contribution"; size: 30 }
            Heading { name: "Help.points"; size: Theme.heading; shrink: true }
            Button { action: "Help.reward"; name: "Help.rewardButton"; text: "查看等级"; size: Theme.small; Layout.fillWidth: false }
        }
        Label { name: "Help.rewardSayText"; visible: words !== ""; ink: Theme.gold }
        Step { title: "D级"; needs: "20点：最终经验+10%" }
        Step { title: "C级"; needs: "50点：最终经验+20%" }
        Step { title: "B级"; needs: "150点：开启商店，每点贡献另得1颗庇护石" }
        Step { title: "A级"; needs: "300点：最高等级" }
    }
    Card {
        spacing: 4

        RowLayout {
            Icon { name: "shelter"; size: 30 }
            Heading { words: "庇护所等级"; size: Theme.heading }
        }
        Hint { words: "全体成员的投入合计达到下列数目即升级，每级最终经验再+10%。" }
        Step { title: "<color=#00FF00>1级</color>"; needs: "1亿金币、100万钻石" }
        Step { title: "<color=#0000FF>2级</color>"; needs: "10亿金币、1000万钻石" }
        Step { title: "<color=#FFEB04>3级</color>"; needs: "100亿金币、1亿钻石" }
        Step { title: "<color=#FF0000>4级</color>"; needs: "1000亿金币、10亿钻石" }
    }

    component Step: RowLayout {
        property alias title: titleLabel.words
        property alias needs: needsLabel.words

        Label { id: titleLabel; bold: true; Layout.fillWidth: false; Layout.preferredWidth: 36 }
        Label { id: needsLabel; size: Theme.small }
    }
}
