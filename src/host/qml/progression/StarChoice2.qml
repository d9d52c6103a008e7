import QtQuick

StarChoice {
    title: "选择第二七星"
    set: 2
    pick: "SevenStar.choiceSeven2Star"
}
