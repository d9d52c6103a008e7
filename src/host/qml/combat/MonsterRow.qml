import QtQuick
import Yunjie

// One member of the team.
Fighter {
    id: member
    required property int index
    readonly property string list: "Monsters.onStage"

    picture { name: member.list; row: member.index; field: "monsterImage" }
    title { name: member.list; row: member.index; field: "monsterNameText" }
    health {
        name: member.list; row: member.index; field: "monsterHPSlider"
        label: member.list; labelField: "monsterHPText"
    }
}
