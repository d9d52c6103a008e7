import QtQuick
import Yunjie

// The choice screen of one set. `pick` is the name of its actions, without the star's number.
ScrollPage {
    id: choice
    property int set
    property string pick

    icon: "sevenStar"

    Hint { words: "选一颗星。以后改选要花10000钻石，等级会保留。" }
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
            confirm: "再点一次选定\n以后改选要花10000钻石"
        }
    }
    Hint { words: "司命星挡不住葬地和地星的怪物。" }
}
