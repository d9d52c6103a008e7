import QtQuick
import Yunjie

Notice {
    title: "存档无法读取"
    icon: "warning"
    message: "原来的存档已损坏，游戏将从头开始。它没有被删除，现在保存在："

    Hint { name: "PlayerSaveProgress.keptAsidePath"; wrapMode: Text.WrapAnywhere }
}
