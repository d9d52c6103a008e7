import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "商店"
    icon: "shop"
    isTab: true

    // The contents of one tab, under the player's balance and the shopkeeper's last words.
    component Counter: ColumnLayout {
        id: counter
        property string key
        property string currency

        visible: contents.shown
        spacing: Theme.gap

        Control { id: contents; name: "Shop." + counter.key + "Go" }
        RowLayout {
            Layout.fillHeight: false
            spacing: 10

            Icon { name: counter.currency; size: 44 }
            ColumnLayout {
                spacing: 0

                Heading { name: "Shop." + counter.key + "CntText"; size: Theme.heading; shrink: true; Layout.preferredHeight: 26 }
                Label { name: "Shop." + counter.key + "Text"; shrink: true; Layout.preferredHeight: 22 }
            }
        }
    }
    component Shelf: Columns { Layout.fillHeight: true }
    component ForMoney: Good {
        id: good
        gives: givesText.text

        Control { id: givesText; name: good.action + "Gives" }
    }
    component ForGold: ForMoney { currency: "gold" }
    component ForDiamonds: ForMoney { currency: "diamond" }
    component FateStones: ForMoney { icon: "fateStone1"; currency: "endlessCoin"; note: "用于强化装备" }

    TabStrip {
        Tab { action: "Shop.jbShop"; name: "Shop.jbShopButton"; text: "金币商店" }
        Tab { action: "Shop.zsShop"; name: "Shop.zsShopButton"; text: "钻石商店" }
        Tab { action: "Shop.wjShop"; name: "Shop.wjShopButton"; text: "无尽商店" }
    }
    Counter {
        key: "jb"
        currency: "gold"

        Shelf {
            ForGold { action: "Shop.jb1"; name: "Shop.jbButton1"; icon: "attack" }
            ForGold { action: "Shop.jb2"; name: "Shop.jbButton2"; icon: "defence" }
            ForGold { action: "Shop.jb3"; name: "Shop.jbButton3"; icon: "mana" }
            ForGold { action: "Shop.jb4"; name: "Shop.jbButton4"; icon: "health" }
        }
        Button { action: "Shop.jb5"; icon: "warning"; text: Game.words("Shop.jb5Title") }
    }
    Counter {
        key: "zs"
        currency: "diamond"

        Shelf {
            ForDiamonds { action: "Shop.zs1"; name: "Shop.zsButton1"; icon: "strength" }
            ForDiamonds { action: "Shop.zs2"; name: "Shop.zsButton2"; icon: "agility" }
            ForDiamonds { action: "Shop.zs3"; name: "Shop.zsButton3"; icon: "constitution" }
            ForDiamonds { action: "Shop.zs4"; name: "Shop.zsButton4"; icon: "intelligence" }
            ForDiamonds { action: "Shop.zs5"; name: "Shop.zsButton5"; icon: "endlessCoin" }
            ForDiamonds { action: "Shop.zs6"; icon: "gold" }
        }
    }
    Counter {
        key: "wj"
        currency: "endlessCoin"

        Shelf {
            columns: 3

            Good { action: "Shop.wjMy1"; name: "Shop.wjMyButton1"; icon: "box1"; note: Game.words("Shop.wjMy1Holds") }
            Good { action: "Shop.wjMy2"; name: "Shop.wjMyButton2"; icon: "box2"; note: Game.words("Shop.wjMy2Holds") }
            Good { action: "Shop.wjMy3"; name: "Shop.wjMyButton3"; icon: "box3"; note: Game.words("Shop.wjMy3Holds") }

            FateStones { action: "Shop.wjBuy1"; name: "Shop.wjBuyButton1" }
            FateStones { action: "Shop.wjBuy3"; name: "Shop.wjBuyButton3" }
            Good { action: "Shop.wjBuy2"; name: "Shop.wjBuyButton2"; icon: "box3"; gives: Game.words("Shop.wjBuy2Gives"); note: "用宝箱兑换" }
        }
        Hint { name: "Shop.roomForBoxes"; size: Theme.tiny; centered: true }
        Columns {
            Chip { icon: "fateStone1"; name: "Shop.wjMyButton5" }
            Chip { icon: "fateStone2"; name: "Shop.wjMyButton6" }
        }
    }
    Tile { action: "Panels.MoTaShop"; icon: "yinYangStone"; title: "魔塔商店"; blurb: "用阴阳石淬魂，提升灵魂伤害" }
}
