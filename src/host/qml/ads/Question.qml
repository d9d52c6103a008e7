import QtQuick
import Yunjie

Dialog {
    title: "愿意观看广告吗？"
    icon: "video"
    dismissible: false

    Label { words: "广告只在你主动点开时才会出现。观看视频可以：" }
    Chip { icon: "diamond"; words: "每天领取钻石、贡献和广告卡"; size: Theme.body }
    Chip { icon: "attributes"; words: "随时重置已加的属性点"; size: Theme.body }
    Hint { words: "只问这一次，不能更改。不看就没有这两项奖励。" }
    Button { action: "LookAdsChoice.yes"; text: "愿意观看"; primary: true }
    Button { action: "LookAdsChoice.no"; text: "不看广告" }
}
