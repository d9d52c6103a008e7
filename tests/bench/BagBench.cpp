// The bag, with its panel open.
#include "bench/Figures.h"
#include "core/PlayerManager.h"
#include "equipment/Equi.h"
#include "platform/engine/Scene.h"
#include "platform/services/DebugLog.h"
#include "playtest/Driver.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace yunjie::bench {
namespace {

constexpr std::size_t smallBag = 24, largeBag = 2400;

class OpenBag {
public:
    OpenBag() {
        setLogSink([](std::string_view) {});
        driver.run("start bench");
        driver.run("open Bag");
        // A question of the first run would cover the bag.
        for (const Panel& panel : engine().scene()->panels()) {
            if (panel.kind == Panel::Kind::question) panel.object->shown = false;
        }
        driver.run("call Equi.openEqui");
    }
    ~OpenBag() { setLogSink({}); }

    void hold(std::size_t pieces) {
        player().playerEquies.clear();
        test::fillBag(pieces);
        redraw();
    }

    void redraw() {
        Equi::single->openEqui();
        driver.run("frames 0");
    }

    /// Scrolls a little over a screen down and back again, which draws every visible row anew, twice.
    void scroll() {
        driver.run("scroll 225 400 600");
        driver.run("scroll 225 400 -600");
        driver.run("frames 0");
    }

private:
    test::TempFolder folder;
    playtest::Driver driver{{.dataFolder = folder.path}};
};

void redrawBag(benchmark::State& state) {
    OpenBag bag;
    bag.hold(largeBag);
    auto& pieces = player().playerEquies;
    const double seconds = meanSeconds(state, [&] {
        // The worst case, as after a sort: every row shows another piece.
        std::rotate(pieces.begin(), pieces.begin() + 1, pieces.end());
        bag.redraw();
    });
    reportAtMost("Redrawing an open bag of 2,400 pieces", seconds * 1e3, 8, "ms");
}
BENCHMARK(redrawBag)->Unit(benchmark::kMillisecond);

void drawBag(benchmark::State& state) {
    OpenBag bag;
    // By turns, so that whatever else the machine is doing weighs on both alike.
    double small = 0, large = 0;
    for (auto _ : state) {
        bag.hold(smallBag);
        small += secondsFor([&] { bag.scroll(); });
        bag.hold(largeBag);
        large += secondsFor([&] { bag.scroll(); });
    }
    report("Drawing a screenful of a bag of 2,400 pieces", large / 2 / static_cast<double>(state.iterations()) * 1e3,
           "ms");
    reportAtMost("Drawing a bag of 2,400 pieces, against one of 24", large / small, 2, "x");
}
BENCHMARK(drawBag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yunjie::bench
