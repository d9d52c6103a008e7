import QtQuick
import Yunjie

Page {
    title: "怪物图鉴"
    icon: "handbook"
    trailing: Hint { words: Game.words("IllustratedHandbook.terms") }

    TabStrip {
        Tab { action: "IllustratedHandbook.SeeMT01"; name: "IllustratedHandbook.MT01Bt"; text: "迷惘" }
        Tab { action: "IllustratedHandbook.SeeMT02"; name: "IllustratedHandbook.MT02Bt"; text: "罪域" }
        Tab { action: "IllustratedHandbook.SeeMT03"; name: "IllustratedHandbook.MT03Bt"; text: "葬地" }
        Tab { action: "IllustratedHandbook.SeeMT04"; name: "IllustratedHandbook.MT04Bt"; text: "地星" }
    }
    Legend { about: "units" }
    Roster { page: "IllustratedHandbook.MT01Go"; name: "IllustratedHandbook.tujianGO" }
    Roster { page: "IllustratedHandbook.MT02Go"; name: "IllustratedHandbook.tujian1GO" }
    Roster { page: "IllustratedHandbook.MT03Go"; name: "IllustratedHandbook.tujian2GO" }
    Roster { page: "IllustratedHandbook.MT04Go"; name: "IllustratedHandbook.tujian3GO" }
}
