import QtQuick
import Yunjie

Notice {
    title: "罪域尚未开启"
    message: "在迷惘的最高难度「渊」战胜二十五层的魔龙，才能进入罪域。"
}
