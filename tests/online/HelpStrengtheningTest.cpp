/*
 * Checks what strengthening a shelter does to the purse, the shelter's totals, its level and the
 * player's contribution. The store keeps the totals and decides, so the player is charged and
 * rewarded after it has confirmed, and an action whose answer is lost stays in the journal until
 * it is settled. The tests compare the purse and the totals as short "gold diamonds" texts, and
 * move the clock on because both kinds of strengthening share one day. The last test covers the
 * shop where the stones are spent.
 */
#include "online/ShelterTest.h"
#include "support/Outages.h"

namespace yunjie::test {

class Strengthening : public ShelterTest {
protected:
    // Exactly the price of one super strengthening, so the purse reads "0 0" once it has been
    // paid.
    Strengthening() {
        liveIn(2);
        own(5'000'000, 50'000);
    }

    void own(int gold, int diamonds) { base().money = gold, base().diamond = diamonds; }
    std::string purse() const { return fmt::format("{} {}", base().money, base().diamond); }
    std::string totals() { return shelter(2).text("totalMoney") + " " + shelter(2).text("totalDiamond"); }
};

// Starting at 148 points, the plain kind adds 1 and the super kind 5, giving 154. Passing 150
// reaches grade B and brings the 5 stones. The purse falls by 1,000,000 and 10,000, then by
// 5,000,000 and 50,000, yet the shelter gains 1,000,000 and 10,000 both times.
TEST_F(Strengthening, BothKindsShareOneDayAndAddTheSameToTheShelter) {
    player().helpContribute = 148;
    own(6'000'000, 60'000);
    press("Help.strHelp");
    call("Help.str1Help");
    EXPECT_EQ(text("Help.strText"), "强化庇护所成功,获得庇护所贡献1点\n");
    EXPECT_TRUE(!interactable("Help.strBt1") && interactable("Help.strBt5"));
    call("Help.str1Help");
    EXPECT_EQ(text("Help.strText"), "今日已经强化过庇护所啦!");
    EXPECT_EQ(purse(), "5000000 50000");

    wait(24h);
    call("Help.str1Help");
    EXPECT_EQ(text("Help.strText"), "超级强化庇护所成功,获得庇护所贡献5点\n庇护所贡献达到B级,额外获得庇护石x5\n");
    EXPECT_EQ(purse(), "0 0");
    EXPECT_EQ(totals(), "2000000 20000");
    EXPECT_EQ(saved().helpContribute, 154);
    EXPECT_EQ(saved().helpShopMoney, 5);
    // The day is used up as well, but the purse is checked first, so the message speaks of missing
    // resources.
    call("Help.strHelp");
    EXPECT_EQ(text("Help.strText"), "资源不足,强化失败");
}

TEST_F(Strengthening, NeedsBothCurrenciesAlsoOnceTheRowHasCome) {
    for (const auto& [gold, diamonds] : {std::pair(999'999, 10'000), std::pair(1'000'000, 9'999)}) {
        own(1'000'000, 10'000);
        press("Help.strHelp");
        // The tap was affordable, and the purse drops one short in one currency before the row
        // arrives, so the check has to be made again then.
        own(gold, diamonds);
        store.answerAll();
        EXPECT_EQ(text("Help.strText"), "资源不足,强化失败");
        EXPECT_EQ(totals(), "0 0");
    }

    // Spent while the row is being saved.
    own(1'000'000, 10'000);
    press("Help.strHelp");
    store.answerOne();
    // The action is written down on the disk before the row goes.
    engine().finishWriting();
    // The store takes the totals although the money has gone meanwhile. The charge then stops at
    // zero: 7 less 1,000,000 leaves 0, not a negative purse.
    own(7, 7);
    settle();
    EXPECT_EQ(totals(), "1000000 10000");
    EXPECT_EQ(purse(), "0 0");
}

TEST_F(Strengthening, TheLevelIsTheHighestThatBothNewTotalsReach) {
    struct Case {
        std::int64_t gold, diamonds;
        int before, after;
    };
    // Both totals must reach a step. 1,000,000,000 gold with 9,999,999 diamonds has the gold for
    // level 2 but the diamonds for level 1, so it gives 1. A stored 4 falls to 2 when the totals
    // say so, but below the first step a stored 3 is kept.
    const Case cases[] = {
        {99'999'999, 1'000'000, 0, 0},     {100'000'000, 1'000'000, 0, 1},      {1'000'000'000, 9'999'999, 0, 1},
        {1'000'000'000, 10'000'000, 4, 2}, {10'000'000'000, 100'000'000, 0, 3}, {100'000'000'000, 1'000'000'000, 0, 4},
        {1'000'000, 10'000, 3, 3},
    };
    for (const auto& [gold, diamonds, before, after] : cases) {
        // Stored short by one contribution, so that the strengthening lands exactly on the totals
        // of the case.
        shelter(2).fields["totalMoney"] = toText(gold - 1'000'000);
        shelter(2).fields["totalDiamond"] = toText(diamonds - 10'000);
        shelter(2).fields["helpLv"] = before;
        own(1'000'000, 10'000);
        wait(24h);
        call("Help.strHelp");
        EXPECT_EQ(totals(), fmt::format("{} {}", gold, diamonds));
        EXPECT_EQ(shelter(2).number("helpLv"), after) << totals();
    }
}

TEST_F(Strengthening, AnotherMembersStrengtheningBetweenTheReadAndTheWriteCountsToo) {
    player().helpContribute = 10;
    // Changes the row after it was read, so the first write is refused as stale. The retry adds to
    // the fresh totals: 99,000,000 + 1,000,000 reaches the 100,000,000 of level 1, and the player
    // still pays once.
    store.meanwhile = [&] {
        store.change(shelterClass, shelter(2).id, {{"totalMoney", "99000000"}, {"totalDiamond", "990000"}});
    };
    call("Help.str1Help");
    EXPECT_EQ(store.refusedAsStale, 1);
    EXPECT_EQ(totals(), "100000000 1000000");
    EXPECT_EQ(shelter(2).number("helpLv"), 1) << "the level follows the totals as they are";
    EXPECT_EQ(purse(), "0 0");
    EXPECT_EQ(saved().helpContribute, 15);
    EXPECT_EQ(text("Help.strText"), "超级强化庇护所成功,获得庇护所贡献5点\n");
}

TEST_F(Strengthening, CostsNothingAndLeavesTheDayUnlessTheRowIsSaved) {
    player().helpContribute = 150;
    const auto expectUntouched = [&](int) {
        EXPECT_EQ(purse(), "5000000 50000");
        EXPECT_EQ(player().helpContribute, 150);
        EXPECT_EQ(player().helpShopMoney, 0);
        EXPECT_EQ(text("Help.strText"), "");
        EXPECT_TRUE(interactable("Help.strBt5"));
        EXPECT_FALSE(prefs().find("strHelp"));
    };
    failAtEachStep(*this, "Help.str1Help", expectUntouched);
    // Twenty nines do not fit in 64 bits, so the total cannot be added to. The resize further down
    // then takes away the row of shelter 2 itself.
    shelter(2).fields["totalMoney"] = "99999999999999999999";
    call("Help.str1Help");
    expectUntouched(0);
    rows().resize(1);
    call("Help.str1Help");
    expectUntouched(0);
}

TEST_F(Strengthening, AShelterThatTookTheTotalsIsPaidForOnceWhateverBecameOfTheAnswer) {
    player().helpContribute = 150;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed while the answer was held" : "running");
        wait(24h);
        own(5'000'000, 50'000);
        shelter(2).fields["totalMoney"] = "0";
        shelter(2).fields["totalDiamond"] = "0";
        const int points = player().helpContribute;
        open("Help");
        // The read gets through, and the write is carried out without its answer arriving.
        store.callsLeft = 1;
        store.actsOnTheFirstFailure = true;
        call("Help.str1Help");
        store.callsLeft = -1;
        EXPECT_EQ(totals(), "1000000 10000");
        EXPECT_EQ(purse(), "5000000 50000") << "nothing is charged before the store has answered";
        for (const char* action : {"Help.strHelp", "Help.str1Help"})
            EXPECT_EQ(offer(action).lock, "等待服务器确认上次的强化庇护所") << action;
        call("Help.strHelp");
        EXPECT_EQ(totals(), "1000000 10000") << "a second tap strengthens nothing";

        if (killed) {
            kill();
            launch();
            open("Help");
        }
        call("Journal.settleAll");
        EXPECT_EQ(purse(), "0 0");
        EXPECT_EQ(saved().helpContribute, points + 5);
        EXPECT_EQ(saved().helpShopMoney, player().helpShopMoney);
        EXPECT_THAT(text("Journal.notice"), HasSubstr("强化庇护所已经完成"));
        // Filled up again so that the used day, and not an empty purse, is what refuses the tap.
        own(1'000'000, 10'000);
        call("Help.strHelp");
        EXPECT_EQ(text("Help.strText"), "今日已经强化过庇护所啦!");
        EXPECT_EQ(totals(), "1000000 10000");
        call("Journal.dismiss");
    }
}

TEST_F(Strengthening, TheShopSellsTenLevelsOfEachGoodFor275Stones) {
    const std::pair<std::string, const char*> goods[] = {
        {"Help.shop1", "最终经验+200%"}, {"Help.shop2", "背包格子+300"}, {"Help.shop3", "临时属性上限+200%"}};
    for (const auto& [good, effect] : goods) {
        // Ten levels cost 5 + 10 + ... + 50 = 275 stones. With 274, nine levels take 225 and leave
        // 49, one short of the 50 for the tenth.
        player().helpShopMoney = 274;
        for (int tap = 0; tap < 10; ++tap) call(good);
        EXPECT_EQ(text("Help.helpShopSayText"), "需要50颗庇护石");
        ++player().helpShopMoney;
        call(good);
        EXPECT_EQ(text("Help.helpShopSayText"), "升级成功");
        EXPECT_EQ(text("Help.helpShopMoneyText"), "庇护石:0");
        player().helpShopMoney = 99;
        call(good);
        EXPECT_EQ(text("Help.helpShopSayText"), "已达满级");
        EXPECT_EQ(text(good + "LvText"), "10级");
        EXPECT_EQ(text(good + "MsgText"), effect);
    }
    EXPECT_EQ(player().helpShopMoney, 99);
    EXPECT_EQ(player().helpShopBage, 0);
}

}  // namespace yunjie::test
