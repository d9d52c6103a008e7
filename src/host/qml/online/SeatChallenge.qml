import QtQuick
import Yunjie

Page {
    title: "挑战塔主"
    icon: "duel"
    trailing: Hint { name: "TaZhuFight.swings" }

    Control { id: linedUp; name: "TaZhuFight.linedUp" }
    Control { id: running; name: "TaZhuFight.running" }
    Control { id: lost; name: "TaZhuFight.lost" }
    Control { id: won; name: "TaZhuFight.won" }

    Duel {
        implicitHeight: 230
        backdrop.asset: "scenery/arena0"
        hero {
            down: lost.shown
            title.name: "TaZhuFight.playerNameText"
            health { name: linedUp.shown ? "TaZhuFight.playerHPSlider" : ""; label: "TaZhuFight.playerHPText" }
        }
        foe {
            down: won.shown
            picture.name: "TaZhuFight.enemyPicture"
            title { name: "TaZhuFight.enemyNameText"; visible: !won.shown }
            health { name: linedUp.shown ? "TaZhuFight.enemyHPSlider" : ""; label: "TaZhuFight.enemyHPText" }
        }

        Hint {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.pad }
            visible: !linedUp.shown
            words: "尚未取得席位名单，点「开始挑战」会再试一次。"
            centered: true
        }
    }
    Columns {
        columns: Game.count("TaZhuFight.opponents")

        Repeater {
            model: Game.count("TaZhuFight.opponents")

            Surface {
                id: opponent
                required property int index
                implicitHeight: 56
                color: Theme.card

                Control { id: beaten; name: "TaZhuFight.beaten" + (opponent.index + 1) }
                Picture {
                    anchors.centerIn: parent
                    asset: "monsters/seat" + (opponent.index + 1)
                    opacity: beaten.shown ? 0.25 : 1
                }
                Icon { anchors.centerIn: parent; name: beaten.shown ? "check" : ""; size: 28 }
            }
        }
    }
    Hint {
        words: Game.words("TaZhuFight.terms")
    }
    LogView { name: "TaZhuFight.fightText"; whyEmpty: "挑战开始后，战况会显示在这里。" }
    Button {
        visible: !running.shown
        action: "TaZhuFight.fight"
        name: "TaZhuFight.fightBt"
        icon: "fight"
        text: "开始挑战"
        primary: true
    }
    Button { visible: running.shown; action: "TaZhuFight.stopForce"; text: "停止挑战" }
}
