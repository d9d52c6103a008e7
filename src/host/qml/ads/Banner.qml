import QtQuick
import QtQuick.Layouts
import Yunjie

// Has no height while it is hidden, so that whatever lies below it can simply follow its edge.
Rectangle {
    visible: strip.shown
    height: visible ? 48 : 0
    color: Theme.raised

    Control { id: strip; name: "AdBanner.strip" }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 2 }
        spacing: Theme.gap

        Picture { asset: "monsters/magicDragon"; size: 44 }
        ColumnLayout {
            spacing: -2

            Heading { words: "云阶守望" }
            Hint { words: Game.words("AdBanner.slogan") }
        }
        Hint { words: "广告"; size: Theme.tiny; Layout.fillWidth: false }
        IconButton { action: "AdBanner.close"; icon: "close"; size: 18; caption: "关闭横幅" }
    }
}
