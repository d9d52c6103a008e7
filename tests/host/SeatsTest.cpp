// The seats as they are drawn, when other players hold them under long names.
#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

class Seats : public WindowTest {
protected:
    /// Any two texts in view that are drawn over each other. A button's two lines touch by a pixel or two.
    void expectNoOverlaps() {
        const std::vector<Writing> all = writings();
        for (auto one = all.begin(); one != all.end(); ++one) {
            for (auto other = one + 1; other != all.end(); ++other) {
                const QRectF both = one->visible.intersected(other->visible);
                EXPECT_FALSE(both.width() > 1 && both.height() > 3)
                    << "\"" << one->text << "\" and \"" << other->text << "\" are drawn over each other";
            }
        }
    }
};

TEST_F(Seats, KeepEachHoldersNameBesideItsTitleAlsoOnceTheSeatsChange) {
    startPlaying();
    makeLateGame();
    addRivals();
    run("open TaZhu");
    expectNoOverlaps();
    // Back on the panel, a seat is taken: the seats are fetched anew, and the rows that held a button lose it.
    run("open Help");
    run("open TaZhu");
    run("call TaZhu.shengqing4");
    run("frames 5");
    EXPECT_EQ(player().taZhuPuTongZhiWei, 7);
    expectNoOverlaps();
}

}  // namespace yunjie::test
