import QtQuick
import Yunjie

Page {
    title: "切磋"
    icon: "duel"

    Control { id: rival; name: "PaihangFight.rival" }
    Control { id: won; name: "PaihangFight.won" }
    Control { id: lost; name: "PaihangFight.lost" }

    Duel {
        hero {
            down: lost.shown
            title.name: "PaihangFight.heroName"
            health { name: rival.shown ? "PaihangFight.playerHPSlider" : ""; label: "PaihangFight.playerHPText" }
        }
        foe {
            visible: rival.shown
            down: won.shown
            picture.asset: "monsters/rival"
            title.name: "PaihangFight.monsterNameText"
            health { name: "PaihangFight.monsterHPSlider"; label: "PaihangFight.monsterHPText" }
        }
    }
    LogView { name: "PaihangFight.fightText"; whyEmpty: Game.words("PaihangFight.howTo") }
    Hint { words: Game.words("PaihangFight.terms"); centered: true }
    Columns {
        Button { action: "PaihangFight.stopForce"; text: "停止" }
        Button { action: "PaihangFight.initData"; text: "抽取对手"; icon: "duel"; primary: true }
    }
}
