import QtQuick
import QtQuick.Layouts
import Yunjie

ScrollPage {
    title: "设置"
    icon: "settings"

    Control { id: loading; name: "Setting.jiazai" }
    Control { id: watching; name: "Setting.guankan" }
    Control { id: sound; name: "Voice.go" }

    Card {
        visible: loading.shown || watching.shown

        RowLayout {
            spacing: Theme.pad

            Icon { name: "video"; size: 52 }
            ColumnLayout {
                spacing: 0

                Heading { name: "Setting.cntText"; size: Theme.heading; shrink: true }
                Label { name: "RewardedAdsButton.nextReward"; shrink: true }
            }
        }
        Hint { name: "Setting.sayText" }
        Columns {
            Button {
                visible: loading.shown
                action: "RewardedAdsButton.LoadRewardVideoAd"
                name: "RewardedAdsButton.loadAdsButton"
                icon: "download"
                text: "加载视频"
            }
            Button {
                visible: watching.shown
                action: "RewardedAdsButton.PlayRewardVideoAd"
                name: "RewardedAdsButton.playAdsButton"
                icon: "video"
                text: "观看领奖"
                primary: true
            }
        }
        RowLayout {
            spacing: Theme.pad

            Chip { icon: "diamond"; name: "Purse.diamond" }
            Chip { icon: "contribution"; name: "Purse.contribution" }
            Chip { icon: "adCard"; name: "Purse.adCard" }
        }
    }
    Card {
        visible: loading.shown || watching.shown

        Chip { icon: "banner"; words: "横幅显示在屏幕顶端，没有奖励，可随时关闭。"; ink: Theme.muted }
        Columns {
            Button { action: "BannerAds.LoadRewardVideoAd"; text: "加载横幅" }
            Button { action: "BannerAds.PlayRewardVideoAd"; text: "显示横幅" }
        }
    }
    Card {
        visible: !loading.shown && !watching.shown

        Chip { icon: "video"; words: "你选择了不看广告，视频与横幅都不会出现。"; ink: Theme.muted }
    }

    Heading { words: "游戏" }
    Tile {
        action: "Voice.setVoice"
        name: "Voice.bt"
        icon: sound.shown ? "soundOn" : "soundOff"
        title: control.text
        blurb: sound.shown ? "点一下关闭攻击音效" : "点一下开启；下次启动时也会恢复"
    }

    Heading { words: "账号" }
    Tile {
        action: "Panels.CloudSave"
        name: "Setting.yunButton"
        icon: "cloud"
        title: "云存档"
        blurb: "把进度存到云端，或从云端取回"
    }
    Tile {
        action: "StartMenu.StopAnti"
        icon: "close"
        title: "退出游戏"

        // It gives the action's notice itself, once it is sure to quit.
        function run() { Game.call("ExitGame.quit") }
    }
    Tile { action: "LogOut.logOut"; icon: "logOut"; title: "退出登录" }
}
