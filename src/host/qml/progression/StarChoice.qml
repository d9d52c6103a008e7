pragma ComponentBehavior: Bound
import QtQuick
import Yunjie

// The choice screen of one set. `pick` is the name of its actions, without the star's number.
ScrollPage {
    id: choice
    property int set
    property string pick

    icon: "sevenStar"

    Hint { words: Game.words("SevenStarPanel.pickTerms") }
    Repeater {
        model: Game.count("SevenStar.stars")

        Tile {
            id: offer
            required property int index
            readonly property int star: index + 1

            Control { id: starName; name: "SevenStar.name" + offer.star }
            Control { id: summary; name: "SevenStar.summary" + offer.star }

            action: choice.pick + star
            explainsLock: false
            icon: "star" + star
            title: starName.text
            blurb: summary.text
        }
    }
    Hint { words: "司命星挡不住葬地和地星的怪物。" }
}
