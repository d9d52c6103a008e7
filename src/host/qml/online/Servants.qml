import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "担任杂役"
    icon: "post"

    component Servant: Card {
        id: servant
        required property int index
        readonly property int post: index + 1

        border.color: own.shown ? Theme.deepGold : Theme.line

        Control { id: own; name: "PuTongZhiWei.own" + servant.post }
        RowLayout {
            spacing: Theme.gap

            // A servant wears the colour of the guard of the same rank.
            Picture { asset: "monsters/seat" + servant.post; size: 64; opacity: button.control.interactable ? 1 : 0.45 }
            ColumnLayout {
                spacing: 2

                Heading { name: "PuTongZhiWei.title" + servant.post; size: Theme.heading }
                Hint { name: "PuTongZhiWei.wage" + servant.post; shrink: true }
            }
            Button {
                id: button
                Layout.fillWidth: false
                implicitWidth: 76
                action: Game.words("PuTongZhiWei.taking" + servant.post)
                name: "PuTongZhiWei.sq" + servant.post
                text: own.shown ? "现任" : "任职"
                // The holder of a seat is told why.
                explainsLock: true
                primary: true
            }
        }
    }

    Control { id: rebirths; name: "LimitRecCnt.rebirths" }
    Hint { words: "杂役只看转生次数，永不过期，可随时改任；俸禄在上一页领取。" + rebirths.text }
    Repeater { model: Game.count("PuTongZhiWei.posts"); Servant {} }
    Label { name: "PuTongZhiWei.say"; ink: Theme.gold; centered: true }
}
