import QtQuick

StarChoice {
    title: "选择第一七星"
    set: 1
    pick: "SevenStar.choiceSevenStar"
}
