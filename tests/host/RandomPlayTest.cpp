// Taps at random, restarts and kills the game, moves the clock both ways, fills the disk, takes the store down and
// withholds the answers to some of its writes. Worth most under the sanitizers.
#include <fstream>
#include <random>

#include "core/PlayerManager.h"
#include "host/WindowTest.h"
#include "playtest/FullDisk.h"
#include "progression/DigStone.h"
#include "store/Service.h"
#include "store/support/AnswerProxy.h"
#include "store/support/TestDatabase.h"
#include "support/Records.h"

namespace yunjie::test {

class RandomPlay : public WindowTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // A task may fail with the store. A step that fails is a fault of ours.
        setLogSink([](std::string_view line) { EXPECT_FALSE(line.starts_with("A step of")) << line; });
        driver.moveTo({.dataFolder = folder.path, .storeAddress = proxy.address()});
    }

    void startAgain() {
        run("stop");
        run("store up");
        run("start tester");
        claims.resize(player().taZhuXinWu);
    }

    /// What a start works out anew from the clock and the cards.
    static Data::PlayerSaveData withoutStartSteps(Data::PlayerSaveData record) {
        record.loginCnt = record.adsCard = record.playerData.fightCntForOffline = record.playerData.equiBageCap = 0;
        record.isMonth = record.isSeason = record.isYear = false;
        record.adsADDCnt = record.equiBarADDCnt = record.endlessSubCnt = record.starDigCnt = 0;
        record.endDmgMult = 0;
        record.logoutTime = {};
        return record;
    }

    void quitAndExpectTheSameRecord() {
        fullDisk.reset();
        // What waits for the store is settled at the next start, and would change the record then.
        run("store up");
        run("call Journal.settleAll");
        // So that the record is one that a start has already worked on.
        run("call Contribute.initContribute");
        const Data::PlayerSaveData quitWith = player();
        startAgain();
        EXPECT_TRUE(withoutStartSteps(player()) == withoutStartSteps(quitWith));
    }

    /// Asks for one of the daily things several times over.
    void claimSomething() {
        const std::pair<std::string, Int64> things[] = {
            {"Sign.OnSignClick", 1},  {"Reward.getReward", 1}, {"WorldBoss.fight", 1},
            {"PaiHang.getReward", 1}, {"Help.strHelp", 1},     {"DigStone.digStone", DigStone::digsPerDay()}};
        const auto& [action, limit] = things[luck.integer(0, std::ssize(things))];
        if (!driver.answer("open " + action.substr(0, action.find('.')))["ok"].toBool()) return;
        const auto holdings = [] {
            return std::tuple(player().playerData.diamond, player().playerData.contribute, player().EndlessMoney,
                              player().Endlessbox3, player().helpContribute);
        };
        for (int tries = 0; tries < 3; ++tries) {
            // A field that the rules do not use numbers the claims, so that those are forgotten that a kill undoes.
            player().taZhuXinWu = claims.size() + 1;
            const auto before = holdings();
            run("call " + action);
            claims.push_back({holdings() != before ? action : "", dayNumber});
        }
        EXPECT_LE(std::ranges::count(claims, Claim{action, dayNumber}), limit) << action;
    }

    void meetTrouble() {
        const int roll = luck.integer(0, 100);
        if (roll < 20) return void(run(luck.chance(40) ? "store down" : "store up"));
        if (roll < 35) return void(run("clock " + (now() + luck.integer(-40, 60) * 1h).text()));
        if (roll < 40) return void(run("clock " + (now() + (luck.chance(50) ? 1 : -1) * 1000 * 24h).text()));
        if (roll < 70) return fullDisk ? fullDisk.reset() : void(fullDisk.emplace(folder.path));
        if (roll < 85) return quitAndExpectTheSameRecord();
        run(luck.chance(70) ? "kill" : "stop");
    }

    void tapSomething() {
        std::vector<QJsonObject> buttons;
        for (const QJsonValue entry : run("screen").toArray()) {
            const bool inTheTabBar = entry["y"].toInt() > 730;
            // The tab bar is always there, and would otherwise leave no panel the time to be explored.
            if (entry["interactable"].toBool() && (!inTheTabBar || luck.chance(15)))
                buttons.push_back(entry.toObject());
        }
        if (buttons.empty()) return;
        const QJsonObject chosen = buttons[luck.integer(0, static_cast<int>(buttons.size()))];
        pause();
        tapOn(chosen);
        if (!running() || !luck.chance(40)) return;
        if (luck.chance(70)) pause();
        tapOn(chosen);
    }

    void doSomething() {
        const int roll = luck.integer(0, 100);
        if (roll < 62) return tapSomething();
        if (roll < 65) return void(run(fmt::format("tap {} {}", luck.integer(0, 450), luck.integer(0, 800))));
        if (roll < 70) return void(run(fmt::format("scroll 225 500 {}", luck.integer(-400, 800))));
        if (roll < 81) return void(run(fmt::format("frames {} 0.5", luck.integer(1, 12))));
        if (roll < 85) {
            const auto& panels = engine().scene()->panels();
            const Panel& panel = panels[luck.integer(0, static_cast<int>(panels.size()))];
            if (panel.isPage()) driver.answer("open " + panel.name);
            return;
        }
        roll < 92 ? claimSomething() : meetTrouble();
    }

    static void expectNothingBelowZero() {
        const auto expectOf = [](const auto& record) {
            forEachField(record, []<class F>(auto name, const F& field) {
                if constexpr (SaturatingNumber<F>) {
                    EXPECT_GE(field, 0) << name;
                }
            });
        };
        expectOf(player());
        expectOf(player().playerData);
    }

    /// An action that paid, and the day. Each change of the date begins a new one, as it does for the rules.
    using Claim = std::pair<std::string, int>;
    std::vector<Claim> claims;
    int dayNumber = 0;
    std::optional<playtest::FullDisk> fullDisk;
    Random luck{static_cast<std::uint64_t>(GetParam())};

    const TestDatabase database{Backend::SQLite};
    const store::Service service{{.database = database.location, .timeout = patience}};
    /// One write in three is carried out with its answer lost.
    std::mt19937 fates{static_cast<std::uint32_t>(GetParam())};
    AnswerProxy proxy{service.address(), [this](int) {
                          return std::uniform_int_distribution(0, 2)(fates) == 0 ? Fate::withheld : Fate::answered;
                      }};
};

TEST_P(RandomPlay, BreaksNothing) {
    startPlaying();
    if (GetParam() % 3 > 0) makeLateGame();
    if (GetParam() % 3 == 2) {
        // Just enough of everything to run out of it.
        run(R"(set player {"EndlessMoney": 30000, "yinYangShi": 2, "guYongQuan": 3, "adsCard": 2, "helpShopMoney": 12,
               "Endlessbox1": 51, "Endlessbox2": 26, "Endlessbox3": 1, "FateStone1": 2, "FateStone2": 1,
               "starStone": 400, "playerEquies": [], "playerData": {"money": 6000000, "diamond": 65000}})");
    }
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const DateTime before = now();
        doSomething();
        if (!running()) startAgain();
        dayNumber += !IsOneDay(before, now());
        expectNothingBelowZero();
    }
    RecordProperty("writes", proxy.writes());
    RecordProperty("answersWithheld", proxy.hasWithheld());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 6));

}  // namespace yunjie::test
