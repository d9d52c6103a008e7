import QtQuick
import Yunjie

Page {
    title: "世界首领"
    icon: "worldBoss"
    trailing: Hint { name: "World.cntText"; visible: running.shown }

    Control { id: seen; name: "World.seen" }
    Control { id: slain; name: "World.slain" }
    Control { id: running; name: "World.running" }

    Duel {
        implicitHeight: 250
        backdrop.asset: "scenery/arenaEndless"
        hero.title.name: "World.heroName"
        foe {
            down: slain.shown
            picture.asset: "monsters/worldBoss"
            title.words: "复刻之眼"
            health { name: seen.shown ? "World.monsterHPSlider" : ""; label: "World.monsterHPText" }
        }
    }
    Card {
        spacing: 4

        Columns {
            Heading { name: "World.sayText"; words: control.text.trim(); shrink: true }
            Heading { name: "World.damage"; shrink: true; horizontalAlignment: Text.AlignRight }
        }
        Chip { icon: "attributes"; name: "World.prospect" }
        Hint { words: Game.words("World.terms") }
    }
    Control { id: logHint; name: "World.logHint" }
    LogView { name: "World.fightText"; whyEmpty: logHint.text }
    Columns {
        visible: !running.shown

        Button {
            action: "World.findBoss"
            name: "World.searchBT"
            icon: "worldBoss"
            text: "搜寻首领"
            primary: true
        }
        Button { action: "World.initWorld"; name: "World.fightBT"; icon: "fight"; text: "开始讨伐"; primary: true }
    }
    Button { visible: running.shown; action: "World.stopForce"; text: "停止讨伐" }
}
