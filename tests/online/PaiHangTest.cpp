/*
 * Fills the store with rivals and checks what the floors board and the rebirths board show, along
 * with the daily reward, the refresh paid with a card and the way into the duel. A fetched board
 * is kept in the save for six hours, so the tests move the clock or pay a card when a change in
 * the store has to show. Texts and actions whose names end in an extra 1 belong to the rebirths
 * board.
 */
#include "online/BoardsTest.h"
#include "platform/engine/RichText.h"
#include "support/Outages.h"

namespace yunjie::test {

using Leaderboards = BoardsTest;

TEST_F(Leaderboards, EachRanksByItsOwnFieldAndIsDrawnFromTheSaveForSixHours) {
    addRival("甲", 50, 16);
    addRival("乙", 30, 40);
    // The second pass expects the same texts although 丙 has joined the store with 99, so they must
    // come from the save. Two restarts of 2h 59min make it 5h 58min old, and the three minutes
    // after the loop take it to 6h 1min, when 丙 shows up.
    for (const bool fromTheSave : {false, true}) {
        SCOPED_TRACE(fromTheSave);
        open("PaiHang");
        EXPECT_EQ(text("PaiHang.top0"), "排名一:\u2068甲\u2069，\u206850\u2069层");
        EXPECT_EQ(text("PaiHang.name0") + text("PaiHang.score0"), "\u2068甲\u2069\u206850\u2069层");
        EXPECT_EQ(text("PaiHang.top2"), "排名三:\u2068冒险家\u2069，\u20681\u2069层");
        EXPECT_EQ(text("PaiHang.top3"), "");
        EXPECT_FALSE(player().names[3]);
        EXPECT_EQ(text("PaiHang.myText"), "我的排名:3，层数\u20681\u2069");
        call("PaiHang.change1");
        EXPECT_TRUE(shown("PaiHang.go2") && !shown("PaiHang.go1"));
        EXPECT_EQ(text("PaiHang.top01"), "\u2068乙\u2069，\u206840\u2069转");
        EXPECT_EQ(text("PaiHang.name01") + text("PaiHang.score01"), "\u2068乙\u2069\u206840\u2069转");
        EXPECT_EQ(text("PaiHang.myText1"), "我的排名:3，\u20680\u2069转");
        addRival("丙", 99, 99);
        restart(2h + 59min);
    }
    wait(3min);
    open("PaiHang");
    EXPECT_EQ(text("PaiHang.top0"), "排名一:\u2068丙\u2069，\u206899\u2069层");
}

TEST_F(Leaderboards, TheOwnRankReachesToAHundredAndThenKeepsTheLastFloor) {
    // The order matters. At place 101 the first line has no floor to show, since none has been
    // seen yet; after 42 and 100 the same place repeats the last known floor, 1.
    const std::pair<int, const char*> cases[] = {{101, "我的排名:100+，层数"},
                                                 {42, "我的排名:42，层数\u20681\u2069"},
                                                 {100, "我的排名:100，层数\u20681\u2069"},
                                                 {101, "我的排名:100+，层数\u20681\u2069"}};
    for (const auto& [place, line] : cases) {
        standAt(place);
        wait(7h);
        call("PaiHang.refreshPaiHang");
        EXPECT_EQ(text("PaiHang.myText"), line);
        // Beyond the hundredth place the exact rank is not kept: 101 is stored as 100,001.
        EXPECT_EQ(player().myLv, place > 100 ? 100'001 : place);
    }
    EXPECT_EQ(text("PaiHang.top9"), "排名十:\u2068对手10\u2069，\u2068990\u2069层");
}

// The tag must come out as plain characters in a single run, with the line break turned into a
// space. The endless name keeps 45 bytes, fifteen characters of three bytes each, plus the
// ellipsis.
TEST_F(Leaderboards, ANameIsShownAsItStandsButNotAtAnyLength) {
    addRival("<size=900>甲\n", 9);
    std::string endless;
    for (int count = 0; count < 5000; ++count) endless += "长";
    addRival(endless, 8);
    open("PaiHang");
    EXPECT_THAT(parseRichText(text("PaiHang.top0")),
                testing::ElementsAre(TextRun{"排名一:\u2068<size=900>甲 \u2069，\u20689\u2069层"}));
    EXPECT_EQ(player().names[1].str(), endless.substr(0, 45) + "…");
}

// The row without a name would lead with 999 floors if it counted. The 150 copies outnumber the
// hundred ranked places, so the player can stand second only if they collapse into one.
TEST_F(Leaderboards, UnfitAndRepeatedRowsTakeNoPlace) {
    store.add(statsClass, {{"userId", "nameless"}, {floorField, 999}});
    store.add(statsClass, {});
    for (int copy = 0; copy < 150; ++copy) addRival("甲", 50);
    open("PaiHang");
    EXPECT_EQ(text("PaiHang.top0"), "排名一:\u2068甲\u2069，\u206850\u2069层");
    EXPECT_EQ(text("PaiHang.myText"), "我的排名:2，层数\u20681\u2069");
    call("PaiHang.getReward");
    EXPECT_THAT(text("PaiHang.rewardText"), HasSubstr("排名第二"));
}

TEST_F(Leaderboards, AnAdCardBuysOneFetchOfOneBoard) {
    open("PaiHang");
    addRival("甲", 50, 50);
    call("PaiHang.refreshForce");
    EXPECT_EQ(text("PaiHang.rewardText"), "广告卡不足,刷新失败");
    EXPECT_EQ(player().myLv, 1);

    // The only card cannot pay for both boards at once.
    player().adsCard = 1;
    // This request has not finished when the next one comes, yet it already holds the card, so the
    // rebirths board is refused.
    press("PaiHang.refreshForce");
    EXPECT_TRUE(interactable("PaiHang.refreshBt"));
    call("PaiHang.refreshForce1");
    EXPECT_EQ(text("PaiHang.rewardText"), "刷新成功");
    EXPECT_EQ(text("PaiHang.rewardText1"), "广告卡不足,刷新失败");
    EXPECT_FALSE(interactable("PaiHang.refreshBt"));
    EXPECT_EQ(player().myLv, 2);

    player().adsCard = 2;
    press("PaiHang.refreshForce1");
    // Overlaps the press before it, and the two together cost one card: 2 − 1 = 1.
    call("PaiHang.refreshForce1");
    EXPECT_EQ(player().adsCard, 1);
    EXPECT_EQ(text("PaiHang.top01"), "\u2068甲\u2069，\u206850\u2069转");
}

TEST_F(Leaderboards, TheCardComesBackWhenTheFetchFailsOrABanRefusesIt) {
    player().adsCard = 1;
    const auto expectNothingSpent = [&](int) {
        EXPECT_EQ(player().adsCard, 1);
        EXPECT_EQ(text("PaiHang.rewardText1"), "");
        EXPECT_EQ(text("PaiHang.top01"), "");
        EXPECT_TRUE(interactable("PaiHang.refreshBt1"));
    };
    failAtEachStep(*this, "PaiHang.refreshForce1", expectNothingSpent);
    player().ban = true;
    call("PaiHang.refreshForce1");
    expectNothingSpent(0);
}

TEST_F(Leaderboards, TheRewardFollowsThePlaceOnceADay) {
    struct Case {
        int place, coins, stones, boxes;
        const char* text;
    };
    // Places 4 and 10 are the two ends of one band, and 11 is the first place beyond it, paid in
    // boxes instead of coins.
    const Case cases[] = {
        {1, 100'000, 50, 0, "排名第一获得10万无尽币,星石x50"}, {2, 80'000, 25, 0, "排名第二获得8万无尽币,星石x25"},
        {3, 80'000, 15, 0, "排名第三获得8万无尽币,星石x15"},   {4, 50'000, 0, 0, "排名第四获得5万无尽币"},
        {10, 50'000, 0, 0, "排名第十获得5万无尽币"},           {11, 0, 0, 2, "排名十名开外获得2金宝箱"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.place);
        standAt(expected.place);
        player().EndlessMoney = player().starStone = player().Endlessbox3 = 0;
        // A day allows the next claim and also outdates the saved board, so the new place is
        // fetched.
        wait(24h);
        open("PaiHang");
        EXPECT_TRUE(interactable("PaiHang.rewardBt"));
        press("PaiHang.getReward");
        call("PaiHang.getReward");
        EXPECT_EQ(text("PaiHang.rewardText"), expected.text);
        EXPECT_FALSE(interactable("PaiHang.rewardBt"));
        call("PaiHang.getReward");
        EXPECT_EQ(text("PaiHang.rewardText"), "今日已领取奖励");
        EXPECT_EQ(player().EndlessMoney, expected.coins);
        EXPECT_EQ(player().starStone, expected.stones);
        EXPECT_EQ(player().Endlessbox3, expected.boxes);
    }
}

TEST_F(Leaderboards, AFailedRewardPaysNothingAndCanBeClaimedAgain) {
    // With no rival in the store the player stands first, hence the 100,000 coins.
    failAtEachStep(*this, "PaiHang.getReward", [&](int) {
        EXPECT_EQ(text("PaiHang.rewardText"), "");
        EXPECT_TRUE(interactable("PaiHang.rewardBt"));
        EXPECT_EQ(player().EndlessMoney + player().Endlessbox3, 0);
        call("PaiHang.getReward");
        EXPECT_EQ(player().EndlessMoney, 100'000);
    });
}

TEST_F(Leaderboards, TheDuelOpensOnceInTwelveHours) {
    EXPECT_TRUE(open("PaihangFight"));
    // The refused try comes at 11h 59min; two minutes more reach 21:01, the time that the lock
    // names.
    wait(11h + 59min);
    EXPECT_FALSE(open("PaihangFight"));
    EXPECT_EQ(text("PaiHang.rewardText"), "还未到刷新时间,12小时刷新一次");
    EXPECT_EQ(offer("PaiHang.randFight").lock, "今天21:01再开");
    wait(2min);
    EXPECT_TRUE(open("PaihangFight"));
}

}  // namespace yunjie::test
