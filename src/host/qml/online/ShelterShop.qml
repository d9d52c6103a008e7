import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "庇护所商店"
    icon: "shop"

    component Good: Card {
        id: good
        property int number
        property string icon
        property string title
        readonly property string prefix: "Help.shop" + number

        Control { id: price; name: good.prefix + "Price" }
        RowLayout {
            spacing: Theme.pad

            Icon { name: good.icon; size: 56 }
            ColumnLayout {
                spacing: 2

                RowLayout {
                    Label { words: good.title; size: Theme.heading; bold: true; Layout.fillWidth: false }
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
                lock: good.prefix + "Lock"
                text: "升级"
                detail: price.text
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
    Good { number: 1; icon: "experience"; title: "经验" }
    Good { number: 2; icon: "bag"; title: "背包" }
    Good { number: 3; icon: "attributes"; title: "临时属性" }
    Label { name: "Help.helpShopSayText"; ink: Theme.gold; centered: true }
}
