#include "core/Limits.h"

#include "support/GameTest.h"

namespace yunjie::test {
namespace {

struct Limited {
    std::string action;
    /// The stored setting that its first use changes.
    std::string marker;
    int timesADay = 1;
};

const Limited limitedThings[] = {
    {"Sign.OnSignClick", "SignData"},
    {"DigStone.digStone", "digStoneDate", 5},
    {"WorldBoss.fight", "worldBossDate"},
    {"Reward.getReward", "TaZhuZhiWeiJiangLi"},
    {"PaiHang.getReward", "EndlessLvNewPaiHangRewardDate"},
    {"RewardedAdsButton.PlayRewardVideoAd", "adsCnt", 10},
    {"NickName.resetName", "modifyNameCnt"},
    {"LookAdsChoice.yes", "lookAds"},
};

class Limits : public GameTest {
protected:
    /// Begins a new game in which each of the things above is to be had.
    void startAfresh() {
        kill();
        disk.contents.clear();
        launch();
        base().reincarnationCnt = 20;
        base().STR = 100'000;
        player().taZhuPuTongZhiWei = 3;
        player().isNoAds = true;
        frames(10);
        call("RewardedAdsButton.LoadRewardVideoAd");
        engine().scene()->find("NickName.inputFieldText")->write("小明");
        call("PlayerSaveProgress.updateSaveData");
    }

    static auto gains() {
        const Data::PlayerSaveData& save = player();
        return std::tuple(save.playerData.diamond, save.playerData.contribute, save.starStone, save.EndlessMoney,
                          save.Endlessbox3, save.name.str(), save.isLookAds);
    }

    static Prefs::Value markerOf(const Limited& thing) {
        const Prefs::Value* value = prefs().find(thing.marker);
        return value ? *value : 0;
    }
};

TEST_F(Limits, AfterAKillAtAnyPointTheRewardAndItsMarkerAreBothKeptOrBothLost) {
    for (const Limited& thing : limitedThings) {
        for (int operations = 0, failed = 1; failed; ++operations) {
            SCOPED_TRACE(fmt::format("{} after {} file operations", thing.action, operations));
            startAfresh();
            const auto before = std::pair(gains(), markerOf(thing));
            disk.operationsLeft = operations;
            call(thing.action);
            failed = shown("PlayerSaveProgress.failure");
            const auto after = std::pair(gains(), markerOf(thing));
            ASSERT_TRUE(after.first != before.first && after.second != before.second);

            disk.operationsLeft = -1;
            launch();
            const auto found = std::pair(gains(), markerOf(thing));
            EXPECT_TRUE(found == after || (failed && found == before));
        }
    }
}

TEST_F(Limits, HoldWhileTheDiskIsFullAndAfterItHasRoomAgain) {
    for (const Limited& thing : limitedThings) {
        startAfresh();
        disk.operationsLeft = 0;
        int paid = 0;
        for (int tries = 0; tries < 25; ++tries) {
            const auto before = gains();
            call(thing.action);
            paid += gains() != before;
        }
        EXPECT_EQ(paid, thing.timesADay) << thing.action;

        const auto used = std::pair(gains(), markerOf(thing));
        disk.operationsLeft = -1;
        restart();
        EXPECT_TRUE(std::pair(gains(), markerOf(thing)) == used) << thing.action;
    }
}

TEST_F(Limits, AWindowTimedByAClockFarAheadIsNotWaitedFor) {
    constexpr HoursWindow window{"window", 6h};
    window.use();
    wait(-5h);
    EXPECT_FALSE(window.due());
    wait(-10 * 365 * 24h);
    EXPECT_TRUE(window.due());
}

}  // namespace
}  // namespace yunjie::test
