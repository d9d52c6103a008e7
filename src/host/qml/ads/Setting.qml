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
            Control { id: howTo; name: "RewardedAdsButton.howTo" }
            Button {
                visible: loading.shown
                action: "RewardedAdsButton.LoadRewardVideoAd"
                name: "RewardedAdsButton.loadAdsButton"
                lock: "RewardedAdsButton.lock"
                icon: "download"
                text: "加载视频"
                detail: "每看一次加载一次"
            }
            Button {
                visible: watching.shown
                action: "RewardedAdsButton.PlayRewardVideoAd"
                name: "RewardedAdsButton.playAdsButton"
                lock: "RewardedAdsButton.lock"
                icon: "video"
                text: "观看领奖"
                detail: howTo.text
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
            Button { action: "BannerAds.PlayRewardVideoAd"; name: "BannerAds.playAdsButton"; text: "显示横幅" }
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
        lock: "Setting.yunLock"
        icon: "cloud"
        title: "云存档"
        blurb: "把进度存到云端，或从云端取回"
    }
    QuitTile {
        action: "StartMenu.StopAnti"
        icon: "close"
        title: "退出游戏"
        promise: "保存进度并关闭游戏，下次启动直接进入"
        question: "再点一次：保存并关闭游戏"

        // It gives the action's notice itself, once it is sure to quit.
        function run() { Game.call("ExitGame.quit") }
    }
    QuitTile {
        action: "LogOut.logOut"
        icon: "logOut"
        title: "退出登录"
        promise: logOutFailed.shown ? "没能退出登录，请稍后再试" : "保存进度并关闭游戏，下次启动需重新登录"
        question: "再点一次：退出登录并关闭游戏"

        Control { id: logOutFailed; name: "LogOut.failed" }
    }
}
