// Taps at random, restarts, skips days and pulls the store's plug. Worth most under the sanitizers.
#include "core/PlayerManager.h"
#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

class RandomPlay : public WindowTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // A task may fail with the store. A step that fails is a fault of ours.
        setLogSink([](std::string_view line) { EXPECT_FALSE(line.starts_with("A step of")) << line; });
    }

    bool running() { return driver.answer("get player.ban")["ok"].toBool(); }

    void startAgain() {
        run("stop");
        run("store up");
        run("start tester");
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
        tapOn(chosen);
        if (running() && luck.chance(40)) tapOn(chosen);
    }

    void doSomething() {
        const int roll = luck.integer(0, 100);
        if (roll < 70) return tapSomething();
        if (roll < 73) return void(run(fmt::format("tap {} {}", luck.integer(0, 450), luck.integer(0, 800))));
        if (roll < 79) return void(run(fmt::format("scroll 225 500 {}", luck.integer(-400, 800))));
        if (roll < 91) return void(run(fmt::format("frames {} 0.5", luck.integer(1, 12))));
        if (roll < 95) {
            const auto& panels = engine().scene()->panels();
            const Panel& panel = panels[luck.integer(0, static_cast<int>(panels.size()))];
            if (panel.isPage()) driver.answer("open " + panel.name);
            return;
        }
        if (roll < 97) return void(run(luck.chance(40) ? "store down" : "store up"));
        if (roll < 99) return void(run("clock " + (now() + luck.integer(1, 40) * 1h).text()));
        startAgain();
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

    Random luck{static_cast<std::uint64_t>(GetParam())};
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
        doSomething();
        if (!running()) startAgain();
        expectNothingBelowZero();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 6));

}  // namespace yunjie::test
