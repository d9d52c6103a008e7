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
        model: 7

        Tile {
            id: offer
            required property int index
            readonly property int star: index + 1

            Control { id: starName; name: "SevenStar.name" + offer.star }
            Control { id: summary; name: "SevenStar.summary" + offer.star }

            action: choice.pick + star
            lock: "SevenStar.star" + star + "TakenFrom" + choice.set
            interactable: !locked
            icon: "star" + star
            title: starName.text
            blurb: summary.text
            confirm: Game.words("SevenStarPanel.pickWarning")
        }
    }
    Hint { words: "司命星挡不住葬地和地星的怪物。" }
}
