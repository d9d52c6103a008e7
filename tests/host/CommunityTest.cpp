// The leaderboards, the duel and the shelters, tapped through by several players on the real store.
#include "host/SharedStoreTest.h"

namespace yunjie::test {
namespace {

class Community : public SharedStoreTest {
protected:
    void visit(const std::string& account, const std::string& tile) {
        playAs(account);
        tap("Panels.Challenges");
        tap(tile);
    }

    /// Plays an account up to these numbers. The store hears of them at a later start.
    void grow(const std::string& account, int floor, int rebirths) {
        // This comes first, since player() must be this account's record before it is written to.
        playAs(account);
        player().maxAreaRecord = floor;
        Data::PlayerData& base = player().playerData;
        base.reincarnationCnt = rebirths;
        // The square sets the fighters far apart: floor 100 gives ann 10000, floor 9 gives bob 81.
        base.STR = floor * floor;
        base.money = 5'000'000;
        base.diamond = 50'000;
    }

    void expectOnScreen(std::initializer_list<const char*> texts) {
        const std::string screen = screenText();
        for (const char* text : texts) EXPECT_THAT(screen, HasSubstr(text));
    }
};

TEST_F(Community, PlayersRankEachOtherAndSpar) {
    // As texts, these floors would sort the other way round.
    grow("ann", 100, 20);
    grow("bob", 9, 70);
    grow("cat", 50, 30);
    // The clock moves on and the three accounts start again, ann through the visit below, so that
    // the store has their numbers before a board is read.
    run("clock 2026-03-02T16:00:00");
    playAs("bob");
    playAs("cat");

    visit("ann", "Panels.PaiHang");
    tap("PaiHang.getReward");
    expectOnScreen({"ann\n100层\n", "cat\n50层\n", "bob\n9层\n", "我的排名:1，层数100", "排名第一获得"});
    tap("PaiHang.randFight");
    // With this draw the rival is bob, whom the result below must name.
    run("draws 0.9");
    tap("PaihangFight.initData");
    run("frames 20 0.5");
    expectOnScreen({"成功锤死bob"});

    visit("bob", "Panels.PaiHang");
    tap("PaiHang.getReward");
    EXPECT_EQ(player().starStone, 15);
    tap("PaiHang.change1");
    // Rebirths rank the players in the reverse order of their floors, so showing the wrong board
    // would fail here.
    expectOnScreen({"bob\n70转\n", "cat\n30转\n", "ann\n20转\n", "我的排名:1，70转"});
    // The accounts have started several times by now, yet each must have one row.
    EXPECT_EQ(run("rows EndlessLvNew").toArray().size(), 3);
}

TEST_F(Community, MembersShareASheltersTotals) {
    for (const auto& [account, kind] : {std::pair("ann", "Help.strHelp"), std::pair("bob", "Help.str1Help")}) {
        grow(account, 1, 20);
        tap("Panels.Challenges");
        tap("LimitRecCnt.help");
        tap("Help.join4");
        tap("Panels.HelpStrengthen");
        tap(kind);
        expectOnScreen({"强化庇护所成功"});
    }

    visit("ann", "LimitRecCnt.help");
    expectOnScreen({"ann在4号庇护所", "总人数为2", "投入钻石20000颗", "投入金币2000000枚"});
    EXPECT_EQ(player().helpHpMult, 10);
    tap("Help.leave");
    EXPECT_EQ(player().helpIdForMe, 4) << "the first tap only asks";
    tap("Help.leave");
    // The bonus of 10 belongs to membership and must end with it.
    EXPECT_EQ(player().helpHpMult, 0);

    visit("bob", "LimitRecCnt.help");
    // Leaving lowers the headcount from 2 to 1, but the gold already given stays.
    expectOnScreen({"bob在4号庇护所", "总人数为1", "投入金币2000000枚"});
}

}  // namespace
}  // namespace yunjie::test
