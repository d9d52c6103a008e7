import QtQuick
import Yunjie

// A tile that saves and closes the game. If the save fails the game stays open, and the tile says so.
Tile {
    property string promise
    property string question
    readonly property string warning: "保存失败！再点一次仍然退出，未保存的进度会丢失"

    blurb: warned.shown ? warning : promise
    confirm: warned.shown ? "" : question

    Control { id: warned; name: "ExitGame.warned" }
}
