#include "combat/FightTest.h"

namespace yunjie::test {

using Spoils = FightTest;

TEST_F(Spoils, ExperienceTurnsIntoLevelsAndRaisesTheBestFight) {
    winAgainst(2, 100, {1});
    // Levels 1 to 3 need nothing, level 4 needs 1 and level 5 needs 2.
    EXPECT_EQ(std::tie(base().level, base().Exp, base().INT, base().pointLeft), std::tuple(6, 1, 6, 50));
    EXPECT_THAT(log(), testing::EndsWith("玩家胜利</size></color>\n09:00:00 获得经验值4\n"));
    winAgainst(1, 100, {1});
    EXPECT_EQ(std::tie(base().maxExp, base().max2Exp), std::tuple(4, 0));

    base().level = 4999;
    base().Exp = Int64::highest;
    winAgainst(1, 100, {1});
    EXPECT_EQ(std::tie(base().level, base().Exp), std::tuple(5000, 0));
}

TEST_F(Spoils, ADropGoesIntoTheBagOrIsSoldWithinTheGoldLimit) {
    const std::vector<double> plainRuby{0.0099, 0, 0.5, 0};
    base().equiBageCap = 1;
    winAgainst(1, 0, {0.0101});
    winAgainst(1, 0, plainRuby);
    EXPECT_THAT(log(), testing::EndsWith(" 获得一件装备:红宝石\n"));
    EXPECT_EQ(player().playerEquies.size(), 1u);

    base().money = 2'129'998'999;
    for (int sale = 0; sale < 2; ++sale) {
        winAgainst(1, 0, plainRuby);
        EXPECT_EQ(base().money, 2'129'999'999);
    }
    EXPECT_EQ(player().statistics.equiCnt, 3);

    // Tower 1 drops one piece in 500 fights.
    player().curMT = 1;
    for (const auto& [draws, drops] :
         {std::pair<std::vector<double>, int>({0.002001}, 3), {{0.001999, 0, 0.5, 0, 0}, 4}}) {
        winAgainst(1, 0, draws);
        EXPECT_EQ(player().statistics.equiCnt, drops);
    }
}

TEST_F(Spoils, TheUpperTowersPayTemporaryPointsAndGold) {
    player().curMT = 2;
    base().STR = base().CON = 1000;
    for (const auto& [roll, strength, constitution] :
         {std::tuple(0.2, 6, 0), {0.4, 6, 6}, {0.9, 8, 8}, {0.91, 12, 12}}) {
        winAgainst(2, 0, {roll});
        EXPECT_EQ(std::tie(player().tempSTR, player().tempCON), std::tie(strength, constitution));
    }
    EXPECT_THAT(log(), testing::EndsWith("\n获得临时属性点四维4点"));

    player().curMT = 3;
    player().dingZhi2 = true;
    winAgainst(2, 0, {0.2});
    winAgainst(2, 0, {0.199});
    EXPECT_THAT(log(), testing::EndsWith("\n获得金币1000点"));
    EXPECT_EQ(std::tie(base().money, player().dingZhi2JiChuSiWeiDiaoLuoShangXian), std::tuple(2000, 30));
}

TEST_F(Spoils, PendingDropsAreOwedUntilThereIsRoom) {
    const struct {
        int tower, pending, room;
        std::size_t pieces;
        std::int64_t left;
    } cases[] = {{0, 7, 0, 0, 7}, {0, 7, 3, 3, 4}, {0, 7, 7, 7, 0}, {1, 12, 2, 2, 0}, {1, 17, 2, 2, 7}};
    for (const auto& row : cases) {
        player().curMT = row.tower;
        player().playerEquies.clear();
        base().equiBageCap = row.room;
        base().getEquiCntForOffline = row.pending;
        face({});
        frames(1);
        EXPECT_EQ(std::pair(player().playerEquies.size(), base().getEquiCntForOffline.get()),
                  std::pair(row.pieces, row.left));
    }

    player().curMT = 2;
    winAgainst(1, 0, {0.51});
    EXPECT_EQ(std::tie(player().tempAGI, player().tempINT), std::tuple(0, 700));
    player().curMT = 3;
    base().getEquiCntForOffline = 3;
    winAgainst(1, 0, {});
    EXPECT_EQ(base().money, 2400);
}

TEST_F(Spoils, TimeAwayIsPaidAtTheNextStart) {
    const struct {
        DateTime::Span away;
        float offlineMult;
        int fights;
    } cases[] = {{1s, 0, 0}, {1h, 0, 1800}, {1h, 3, 7200}, {72h, 0, 86'400}, {100 * 365 * 24h, 3, 86'400}, {-1h, 0, 0}};
    player().isPassMT0 = true;
    for (const auto& [away, offlineMult, fights] : cases) {
        base() = {.offlineMult = offlineMult, .maxExp = 100, .max2Exp = 7};
        restart(away);
        EXPECT_EQ(std::tie(base().fightCntForOffline, base().Exp, base().level), std::tuple(fights, fights * 1000, 1));
        EXPECT_NEAR(toFloat(base().getEquiCntForOffline), fights / 100.0, 100);

        restart();
        EXPECT_EQ(base().Exp, fights * 1000) << "paid again";
    }
}

TEST_F(Spoils, OfflineEarningsStopAtTheirLimits) {
    base() = {.level = 5000, .max2Exp = Int64::highest / 1000, .getEquiCntForOffline = 9999};
    player().dingZhi2 = true;
    player().dingZhi2JiChuSiWeiDiaoLuoShangXian = 99'999'999;
    for (int absence = 0; absence < 2; ++absence) {
        restart(48h);
        EXPECT_EQ(std::tie(base().Exp, base().getEquiCntForOffline, base().AGI),
                  std::tuple(Int64::highest, 10'001, 1 + 15 * 86'400));
    }
}

}  // namespace yunjie::test
