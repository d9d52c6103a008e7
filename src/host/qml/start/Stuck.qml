import QtQuick
import Yunjie

// Stands in the login sheet's place when the way into the game has led nowhere.
Card {
    border.color: Theme.deepGold

    Heading { words: "暂时无法进入游戏"; size: Theme.heading; centered: true }
    Label { name: "StartMenu.stuck"; centered: true }
    Button { action: "StartMenu.tryAgain"; text: "重新登录"; primary: true }
}
