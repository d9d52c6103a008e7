import QtQuick
import Yunjie

StarLevel {
    title: "第一七星"
    set: 1

    Control { id: secondSet; name: "SevenStarPanel.GO" }
    Chip { visible: secondSet.shown; icon: "unlock"; words: Game.words("SevenStarPanel.secondSetTerms"); ink: Theme.muted }
}
