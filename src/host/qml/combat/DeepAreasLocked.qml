import QtQuick
import Yunjie

Notice {
    title: "前路被封印"
    message: Game.words("Maps.notice")
}
