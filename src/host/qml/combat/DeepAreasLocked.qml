import QtQuick
import Yunjie

Notice {
    title: "前路被封印"
    message: "迷惘二十层之上是魔王的领域，转生15次后才能踏入。"
}
