import QtQuick
import Yunjie

Card {
    spacing: 6

    Columns {
        Button { action: "RewardResetAdd.LoadRewardVideoAd"; name: "PlayerADD.bt1"; icon: "download"; text: "加载视频" }
        Button {
            action: "RewardResetAdd.PlayRewardVideoAd"
            name: "PlayerADD.bt2"
            icon: "video"
            text: "观看并重置加点"
            primary: true
        }
    }
    Hint { name: "RewardResetAdd.howTo"; size: Theme.tiny }
}
