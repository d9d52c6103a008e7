pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Yunjie

Page {
    title: "已穿装备"
    icon: "bonus"
    trailing: Label { name: "EquiAttributeBonusPanel.equiNumbText" }

    component Bonus: Chip {
        property string key

        name: "EquiAttributeBonusPanel." + key + "Text"
    }

    Card {
        padding: 10

        Columns {
            columns: 3
            rows: 5
            flow: GridLayout.TopToBottom
            rowSpacing: 4

            Bonus { key: "AD"; icon: "attack" }
            Bonus { key: "Def"; icon: "defence" }
            Bonus { key: "AP"; icon: "mana" }
            Bonus { key: "maxHP"; icon: "health" }
            Bonus { key: "attackInterval"; icon: "refresh" }

            Bonus { key: "dodgeRate"; icon: "endless0" }
            Bonus { key: "injuryFreeRate"; icon: "endless1" }
            Bonus { key: "hitRate"; icon: "endless2" }
            Bonus { key: "brokingRate"; icon: "endless3" }
            Bonus { key: "criticalRate"; icon: "fight" }

            Bonus { key: "equiSTR"; icon: "strength" }
            Bonus { key: "equiAGI"; icon: "agility" }
            Bonus { key: "equiCON"; icon: "constitution" }
            Bonus { key: "equiINT"; icon: "intelligence" }
            Bonus { key: "criticalDamage"; icon: "boost" }
        }
    }
    Legend { about: "rates" }
    RowList {
        id: pieces
        name: "Equi.barRows"
        whyEmpty: "还没有穿戴装备。\n在背包里点“装备”，下一场战斗起生效。"
        delegate: PieceRow {
            id: piece
            list: pieces.name
            detailAction: "EquiBarEquiTemplateButton.equiAttribute"
            lockAction: "EquiBarEquiTemplateButton.equiBurLock"

            RowButton {
                action: "EquiBarEquiTemplateButton.equiBoost"
                name: piece.list; row: piece.index; field: "boostButton"
                text: "强化"
                primary: true
            }
            RowButton { action: "EquiBarEquiTemplateButton.equiOff"; row: piece.index; text: "卸下" }
        }
    }
    Columns {
        Chip { icon: "fateStone1"; name: "EquiBarEquiTemplateButton.fateStone1" }
        Chip { icon: "fateStone2"; name: "EquiBarEquiTemplateButton.fateStone2" }
    }
    Hint {
        words: Game.words("EquiBarEquiTemplateButton.terms")
        size: Theme.tiny
    }
}
