import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "庇护所商店"
    icon: "shop"

    component Good: Card {
        id: good
        required property int index
        readonly property int number: index + 1
        readonly property string prefix: "Help.shop" + number

        RowLayout {
            spacing: Theme.pad

            Icon { name: ["experience", "bag", "attributes"][good.index] ?? "shelterStone"; size: 56 }
            ColumnLayout {
                spacing: 2

                RowLayout {
                    Label { words: Game.words(good.prefix + "Title"); size: Theme.heading; bold: true; Layout.fillWidth: false }
                    Heading { name: good.prefix + "LvText" }
                }
                Label { name: good.prefix + "MsgText"; ink: Theme.good }
                Hint { words: Game.words(good.prefix + "Terms") }
            }
            Button {
                Layout.fillWidth: false
                implicitWidth: 92
                action: good.prefix
                name: "Help.helpShop" + good.number + "UpButton"
                text: "升级"
                primary: true
            }
        }
    }

    Card {
        border.color: Theme.deepGold

        Icon { Layout.alignment: Qt.AlignHCenter; name: "shelterStone"; size: 88 }
        Heading { name: "Help.helpShopMoneyText"; size: Theme.title; shrink: true; centered: true }
        Hint { words: "庇护石来自每日强化。升级的效果在庇护所下次刷新后生效，离开庇护所也不会失去。"; centered: true }
    }
    Repeater { model: Game.count("Help.goods"); Good {} }
    Label { name: "Help.helpShopSayText"; ink: Theme.gold; centered: true }
}
