import QtQuick
import Yunjie

Notice {
    Hint { name: "LimitRecCnt.rebirths" }
    Hint { words: "等级足够后，可在「角色」页转生。" }
}
