import QtQuick
import Yunjie

// The hero and one foe, face to face. Each is a `Fighter`; when one is not `visible`, the other takes the middle.
//
//     Duel {
//         hero { title.name: "Boss.nameText"; health { name: "Boss.heroSlider"; label: "Boss.heroHPText" } }
//         foe { picture.asset: "monsters/worldBoss"; title.words: "复刻之眼" }
//     }
Stage {
    id: duel
    readonly property alias hero: hero
    readonly property alias foe: foe
    // Room above the fighters, for whatever else is put on the stage.
    property int headroom: Theme.gap

    implicitHeight: 220
    backdrop.asset: "scenery/arenaSky"

    Row {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        anchors { topMargin: duel.headroom; bottomMargin: Theme.gap }

        Fighter {
            id: hero
            width: (duel.width - Theme.gap) / 2
            height: parent.height
            recoil: -1
            picture.asset: "monsters/hero"
            health.fill: Theme.health
        }
        Fighter { id: foe; width: hero.width; height: parent.height }
    }
}
