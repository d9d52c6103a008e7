import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "云存档"
    icon: "cloud"

    Control { id: message; name: "CloudSave.msg" }
    Control { id: local; name: "CloudSave.staysOnThisMachine" }
    Control { id: fetching; name: "CloudSave.fetching" }
    Control { id: fetchFailed; name: "CloudSave.fetchFailed" }

    Card {
        RowLayout {
            spacing: Theme.pad

            Picture { asset: "monsters/hero"; size: 64 }
            ColumnLayout {
                spacing: 0

                Hint { words: "本机的进度" }
                Heading { name: "CloudSave.localName"; size: Theme.heading; shrink: true }
                Label { name: "CloudSave.localProgress"; shrink: true }
            }
        }
        Hint {
            visible: local.shown
            words: "现在没有连接服务器，这里的“云端”就在本机的存档文件夹里。上传的存档只留在本机，不是备份，别的设备也取不到。"
            ink: Theme.gold
        }
        Hint { visible: !local.shown; words: "每个账号在云端保存一份存档。在另一台设备上登录同一个账号，首次转生后就能在这里取回它；游客的存档只能在本机取回。" }
    }
    CloudAction {
        action: "CloudSave.cloudSave"
        name: "CloudSave.save"
        icon: "upload"
        title: "上传存档"
        blurb: "把本机现在的进度存到云端。云端如有存档，会被它替换。"
        primary: true
    }
    CloudAction {
        action: "CloudSave.StartDownload"
        name: "CloudSave.down"
        icon: "download"
        title: "下载存档"
        blurb: "用云端的存档替换本机的进度，并关闭游戏。再次打开时从云端的进度继续。"
    }
    CloudAction {
        action: "CloudSave.deleteSave"
        name: "CloudSave.delete"
        icon: "trash"
        title: "删除云端存档"
        blurb: "删除云端的那一份，本机的进度不受影响。"
    }
    // Last, so that a result never moves a button from under the finger.
    Card {
        Layout.minimumHeight: 96
        color: Theme.well

        Hint {
            visible: message.text === "" && !fetching.shown && !fetchFailed.shown
            words: Game.words("CloudSave.daily")
            centered: true
        }
        Heading { name: "CloudSave.msg"; visible: words !== ""; size: Theme.heading; centered: true }
        Label { name: "CloudSave.fetching"; words: "正在下载存档，完成后游戏会关闭……"; centered: true }
        Label { name: "CloudSave.fetchFailed"; ink: Theme.danger; centered: true }
    }
}
