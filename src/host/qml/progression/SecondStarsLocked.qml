import QtQuick
import Yunjie

Notice {
    title: "第二七星尚未开启"
    message: "转生次数已经足够，但第二七星还需要专门的资格。这份资格无法在游戏中获得。"
}
