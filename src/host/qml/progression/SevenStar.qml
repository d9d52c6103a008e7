import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "七星"
    icon: "sevenStar"

    component SetTile: Tile {
        id: entry
        property int set

        Control { id: star; name: "SevenStar.icon" + entry.set }
        Control { id: standing; name: "SevenStar.state" + entry.set }

        icon: star.text
        blurb: standing.text
    }

    SetTile { set: 1; action: "SevenStar.choiceSevenStarScene"; title: "第一七星" }
    SetTile { set: 2; action: "SevenStar.choiceSevenStar2Scene"; title: "第二七星" }
    Hint { words: "每组选一颗星，它会在战斗中按概率触发。等级越高，概率越大。" }
    Card {
        Repeater {
            model: Game.count("SevenStar.stars")

            RowLayout {
                id: lore
                required property int index
                readonly property int star: index + 1

                spacing: Theme.pad

                Icon { name: "star" + lore.star; size: 52 }
                Heading { name: "SevenStar.name" + lore.star; Layout.fillWidth: false }
                Hint { name: "SevenStar.summary" + lore.star }
            }
        }
    }
}
