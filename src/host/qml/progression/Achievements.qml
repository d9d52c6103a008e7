import QtQuick
import Yunjie

Page {
    title: "成就"
    icon: "achievement"
    trailing: Hint { name: "Achievement.reachedText" }

    TabStrip {
        Repeater {
            model: ["伤害", "生命", "掉落", "防御"]

            Tab {
                required property int index
                required property string modelData
                action: "Achievement.refreshAchevementPanel" + (index + 1)
                name: "Achievement.bt" + (index + 1)
                text: modelData
            }
        }
    }
    Card {
        spacing: 2

        Heading { name: "Achievement.addSayText"; size: Theme.title; shrink: true }
        Hint { words: "达成之后，<color=#F2C46D>查看所在的那一页</color>加成才会生效，转生后仍然保留。" }
        Legend { about: "units"; words: control.text + "；w=万" }
    }
    GoalList { page: 1; note: "同一类怪物只算最高的一档。离线期间的战斗也计入击杀。" }
    GoalList { page: 2; note: "死亡次数只算最高的一档。「生生不息」的怪物都住在罪域。" }
    GoalList { page: 3; note: "宝石在迷惘和罪域获胜时掉落。只算最高的一档。" }
    GoalList { page: 4; note: "各项加成相加。怪物的品级可在「更多」的怪物图鉴里查看。" }
}
