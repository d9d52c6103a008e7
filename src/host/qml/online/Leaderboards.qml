import QtQuick
import Yunjie

Page {
    title: "排行榜"
    icon: "leaderboard"
    trailing: Chip { icon: "adCard"; name: "Purse.adCard" }

    Control { id: floors; name: "PaiHang.go1" }
    Control { id: rebirths; name: "PaiHang.go2" }
    Control { id: banned; name: "PaiHang.banned" }

    TabStrip {
        Tab { action: "PaiHang.change"; name: "PaiHang.bt1"; text: "无尽榜" }
        Tab { action: "PaiHang.change1"; name: "PaiHang.bt2"; text: "转生榜" }
    }
    Board {
        visible: floors.shown
        rules: Game.words("PaiHang.terms")

        Button {
            action: "PaiHang.randFight"
            text: "切磋"
            icon: "duel"
        }
        Button {
            action: "PaiHang.getReward"
            name: "PaiHang.rewardBt"
            text: "领取奖励"
            icon: "box3"
            primary: true
        }
    }
    Board {
        visible: rebirths.shown
        suffix: "1"
        whyEmpty: banned.shown ? "账号已被封禁，无法查看转生榜。" : ""
        rules: "按转生次数排名，没有奖励。"
    }
}
