import QtQuick
import Yunjie

StarLevel {
    title: "第一七星"
    set: 1

    Control { id: secondSet; name: "SevenStarPanel.GO" }
    Chip { visible: secondSet.shown; icon: "unlock"; words: "你拥有第二七星的资格，8转起可以再选一颗星。"; ink: Theme.muted }
}
