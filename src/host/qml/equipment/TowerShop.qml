import QtQuick
import QtQuick.Layouts
import Yunjie

Dialog {
    title: "魔塔商店"
    icon: "shop"

    RowLayout {
        spacing: Theme.pad

        Icon { name: "soul"; size: 80 }
        ColumnLayout {
            spacing: 4

            Chip { icon: "yinYangStone"; name: "MoTaShop.yysText"; size: Theme.body; ink: Theme.gold }
            Label { name: "MoTaShop.soulDamage"; shrink: true }
            Label { name: "MoTaShop.mtText"; ink: Theme.good; shrink: true; Layout.preferredHeight: 22 }
        }
    }
    Hint { words: "阴阳石来自塔主之争的每日职位奖励。" }
    Button {
        action: "MoTaShop.mt1shop"
        name: "MoTaShop.mtButton1"
        text: Game.words("MoTaShop.gives")
        primary: true
    }
}
