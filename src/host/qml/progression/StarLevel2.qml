import QtQuick
import Yunjie

StarLevel {
    title: "第二七星"
    set: 2

    Hint { words: "在魔塔里，第二七星按第一七星的等级触发；它自己的等级用于无尽魔域和每日首领。" }
}
