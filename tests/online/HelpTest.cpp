/*
 * Checks how the game reads the shelters from the store and turns them into membership, bonuses
 * and messages, and how joining and leaving change a shelter's list of members. The store's list
 * decides where the player lives, and the helpIdForMe in the record follows it after a fetch or a
 * join. Bonuses come with a fetch, not with the joining itself, and a leave takes them away.
 * Changes to the list must respect what others wrote since the read, and a change whose answer is
 * lost waits in the journal until the store tells what became of it.
 */
#include "online/Actions.h"
#include "online/ShelterTest.h"
#include "support/Outages.h"

namespace yunjie::test {
namespace {

using Multipliers = std::array<float, 4>;

// Ordered as in the fields read here. Comparing all four at once also shows that the multipliers
// not meant to be given are zero.
Multipliers multipliers() {
    return {player().helpAPMult, player().helpADMult, player().helpDefMult, player().helpHpMult};
}

}  // namespace

using Shelters = ShelterTest;

TEST_F(Shelters, TheFillTellsOfTheShelterThatListsThePlayerAndSavesItsBonuses) {
    // The record claims shelter 5, but shelter 3 is the one that lists the player, and the list
    // must win.
    player().helpIdForMe = 5;
    player().helpContribute = 20;
    player().helpShop1Lv = 3, player().helpShop2Lv = 4, player().helpShop3Lv = 7;
    setMembers(3, {"another", "me"});
    shelter(3).fields["helpLv"] = 2;
    shelter(3).fields["totalDiamond"] = "123";
    shelter(3).fields["totalMoney"] = "45678";
    shelter(4).fields["helpLv"] = 3;
    shelter(5).fields["helpLv"] = 5;
    shelter(8).fields["helpId"] = 9;
    fetchLater();

    EXPECT_EQ(text("Help.sayText"),
              "\u2068冒险家\u2069在3号庇护所\n3号庇护所等级为2\n3号庇护所管理者暂无\n3号庇护所总人数为2\n"
              "3号庇护所投入钻石\u2068123\u2069颗\n3号庇护所投入金币\u206845678\u2069枚\n"
              "\u2068冒险家\u2069贡献等级为D\n\u2068冒险家\u2069贡献等级加成10%最终经验\n"
              "3号庇护所最终经验加成40%\n3号庇护所最终防御加成300%\n");
    const Data::PlayerSaveData record = saved();
    EXPECT_EQ(record.helpIdForMe, 3);
    // Shelter 3 at level 2 gives 0.1 × 2 + 0.2 = 0.4, and grade D, reached at 20 points, adds 0.1.
    EXPECT_EQ(record.helpExpMult, 0.1f * 2 + 0.2f + 0.1f);
    EXPECT_EQ(record.helpShopExpMult, 0.2f * 3);
    // Thirty places for each of the four levels of the second good.
    EXPECT_EQ(record.helpShopBage, 120);
    EXPECT_EQ(record.helpShopTemp, 0.2f * 7);
    EXPECT_EQ(control("Help.help4Text").color, "#FFEB04FF");
    EXPECT_EQ(control("Help.help5Text").color, "");

    // When no list names the player any more the message says so, but the number and the bonuses
    // in the record are left as they were.
    setMembers(3, {});
    fetchLater();
    EXPECT_EQ(text("Help.sayText"), "\u2068冒险家\u2069未加入任意庇护所");
    EXPECT_EQ(player().helpIdForMe, 3);
    EXPECT_EQ(player().helpDefMult, 3);
}

TEST_F(Shelters, EachOfTheFirstFourGivesOneMultiplierByItsLevel) {
    struct Case {
        int number, level;
        Multipliers expected;
        const char* lastLine;
    };
    // Levels are held between 0 and 4: two billion in shelter 2 gives 1 + 4 = 5, and -9 in shelter
    // 4 gives the 10 of level 0. The order of the cases matters at the end, because shelter 5
    // touches none of the four and the 16 from the case before it is still there.
    const Case cases[] = {
        {1, 0, {20, 0, 0, 0}, "法力加成2000%\n"},  {1, 4, {40, 0, 0, 0}, "法力加成4000%\n"},
        {2, 3, {0, 4, 0, 0}, "攻击加成400%\n"},    {2, 2'000'000'000, {0, 5, 0, 0}, "攻击加成500%\n"},
        {4, -9, {0, 0, 0, 10}, "生命加成1000%\n"}, {4, 2, {0, 0, 0, 16}, "生命加成1600%\n"},
        {5, 4, {0, 0, 0, 16}, "加成0%最终经验\n"},
    };
    for (const auto& [number, level, expected, lastLine] : cases) {
        liveIn(number);
        shelter(number).fields["helpLv"] = level;
        fetchLater();
        EXPECT_EQ(multipliers(), expected) << lastLine;
        EXPECT_THAT(text("Help.sayText"), testing::EndsWith(lastLine));
    }
}

TEST_F(Shelters, GradesFollowThePointsAndBOpensTheShopAtTheNextStart) {
    liveIn(6);
    // The steps lie at 20, 50, 150 and 300 points. The experience part stops growing at C, so B
    // and A give 0.2 too, on top of the shelter's own 0.2.
    const std::tuple<int, std::string, float> cases[] = {{-1, "E", 0},     {19, "E", 0},     {20, "D", 0.1f},
                                                         {49, "D", 0.1f},  {50, "C", 0.2f},  {149, "C", 0.2f},
                                                         {150, "B", 0.2f}, {299, "B", 0.2f}, {300, "A", 0.2f}};
    for (const auto& [points, letter, part] : cases) {
        SCOPED_TRACE(points);
        player().helpContribute = points;
        fetchLater();
        call("Help.reward");
        EXPECT_EQ(text("Help.rewardSayText"), "当前庇护所贡献等级为:" + letter);
        EXPECT_EQ(player().helpExpMult, 0.2f + part);
        EXPECT_EQ(player().helpContributeOverB, points >= 150);
        EXPECT_EQ(player().helpContributeOverA, points >= 300);
    }
    // Grade B has been reached, but the button stays shut until the next start.
    EXPECT_FALSE(interactable("Help.shopButton"));
    restart();
    open("Help");
    EXPECT_TRUE(interactable("Help.shopButton"));
}

TEST_F(Shelters, OnlyAnAdCardFetchesWithinSixHoursAndOnlyAFetchCostsIt) {
    player().adsCard = 1;
    const auto expectNothingSpent = [&](int) {
        EXPECT_EQ(player().adsCard, 1);
        EXPECT_EQ(text("Help.refreshSayText"), "");
        EXPECT_TRUE(interactable("Help.refreshBt"));
    };
    call("Help.refreshForce");
    // Without a shelter the forced refresh is locked, so the card stays.
    expectNothingSpent(0);
    EXPECT_EQ(offer("Help.refreshForce").lock, "加入后开启");

    liveIn(2);
    failAtEachStep(*this, "Help.refreshForce", expectNothingSpent);
    // A member list that is plain text and a row without any fields must not spoil the fetch for
    // the shelter that the player lives in.
    shelter(1).fields["allPerson"] = "no list";
    store.add(shelterClass, {});
    call("Help.getHelp");
    // Level 1 would make the multiplier 2. Five hours later an ordinary fetch still leaves it at
    // 1, and the card is what brings the new value.
    shelter(2).fields["helpLv"] = 1;
    wait(5h);
    call("Help.getHelp");
    EXPECT_EQ(player().helpADMult, 1);
    call("Help.refreshForce");
    EXPECT_EQ(player().helpADMult, 2);
    EXPECT_EQ(player().adsCard, 0);
    EXPECT_EQ(text("Help.refreshSayText"), "刷新成功");
}

TEST_F(Shelters, JoiningTakesTwentyRebirthsAndOneShelterAtATime) {
    setMembers(7, {"another"});
    base().reincarnationCnt = 19;
    call("Help.join7");
    EXPECT_EQ(text("Help.sayText"), "你还太弱小了,请20次转生后再来");

    base().reincarnationCnt = 20;
    // Two more taps arrive while the first join is under way, one of them for another shelter, and
    // the player must end up in 7 alone.
    press("Help.join7");
    press("Help.join7");
    call("Help.join2");
    EXPECT_EQ(text("Help.sayText"), "你已经加入了该庇护所");
    EXPECT_EQ(saved().helpIdForMe, 7);
    EXPECT_EQ(player().helpExpMult, 0);
    call("Help.join2");
    EXPECT_EQ(text("Help.sayText"), "你已经加入了7号庇护所");
    expectMembers(2, {});

    // As after the save was replaced by an older one.
    player().helpIdForMe = 0;
    // The record has forgotten the shelter but the store's list has not, so the join puts 7 back
    // into the record instead of adding a second membership.
    call("Help.join2");
    EXPECT_EQ(player().helpIdForMe, 7);
    expectMembers(2, {});
    expectMembers(7, {"another", "me"});
}

TEST_F(Shelters, JoiningAndLeavingKeepWhatOthersChangedSinceTheRead) {
    const auto meanwhile = [&](const Ids& members) {
        // The list is captured by value because the change runs later, when the temporary behind
        // the reference is gone.
        store.meanwhile = [=, this] {
            store.change(shelterClass, shelter(3).id, {{"allPerson", members}, {"totalPerson", std::ssize(members)}});
        };
    };
    meanwhile({"bob"});
    call("Help.join3");
    expectMembers(3, {"bob", "me"});
    EXPECT_EQ(player().helpIdForMe, 3);

    // The leave was worked out from a list without ann. After the refusal it must be worked out
    // again, so that it removes "me" and keeps her.
    meanwhile({"bob", "me", "ann"});
    call("Help.leave");
    expectMembers(3, {"bob", "ann"});
    EXPECT_EQ(player().helpIdForMe, 0);

    // Another device of the player's joined meanwhile.
    meanwhile({"bob", "ann", "me"});
    call("Help.join3");
    expectMembers(3, {"bob", "ann", "me"});
    EXPECT_EQ(player().helpIdForMe, 3);
    // One refusal for each of the three actions, and after the retries the journal holds nothing
    // more to wait for.
    EXPECT_EQ(store.refusedAsStale, 3);
    EXPECT_FALSE(Journal::single->waiting(Actions::joining));
}

TEST_F(Shelters, AJoinThatFailsOrFindsNoRowChangesNothing) {
    const auto expectOutside = [&](int) {
        EXPECT_EQ(player().helpIdForMe, 0);
        // Or, when the store was asked what became of the join, that.
        EXPECT_THAT(text("Help.sayText"), testing::AnyOf("", "加入1号庇护所没有完成"));
        expectMembers(1, {});
    };
    failAtEachStep(*this, "Help.join1", expectOutside);
    // Takes the last row away, so that join8 finds no shelter to write to.
    rows().pop_back();
    call("Help.join8");
    expectOutside(0);
}

TEST_F(Shelters, WhatCameFromOneStoreIsNotShownOnAnotherAndBlocksNoJoin) {
    for (const bool savedByAnEarlierVersion : {false, true}) {
        SCOPED_TRACE(savedByAnEarlierVersion);
        call("NickName.later");
        liveIn(1);
        fetchLater();
        open("PaiHang");
        player().TaZhuNames[0] = "旧塔主";
        player().taZhuPuTongZhiWei = 11;
        ASSERT_EQ(player().myLv, 1);
        if (savedByAnEarlierVersion) prefs().remove("fetchedAs");
        restart();
        // A restart under the same account keeps what was fetched; it is the change of user that
        // clears it.
        ASSERT_EQ(player().helpIdForMe, 1);

        if (savedByAnEarlierVersion) prefs().remove("fetchedAs");
        // The display name stays "me" and just the id differs, so what was fetched has to be told
        // apart by the id. The member list later holds both ids.
        store.user = User{"me elsewhere", "me"};
        store.classes.erase("EndlessLvNew");
        restart();
        EXPECT_EQ(multipliers(), Multipliers{});
        EXPECT_FALSE(player().names[0] || player().TaZhuNames[0]);
        EXPECT_EQ(std::tuple(player().myLv, player().taZhuPuTongZhiWei), std::tuple(0, 0));
        setMembers(1, {"me"});
        call("Help.join1");
        expectMembers(1, {"me", "me elsewhere"});

        // Back on the first account, the record says 1 while the store lists the player in 3, and
        // the start must bring the record into line.
        liveIn(3);
        player().helpIdForMe = 1;
        store.user = User{"me", "me"};
        restart();
        EXPECT_EQ(player().helpIdForMe, 3);
    }

    // As when a damaged private store is replaced, under the same login.
    call("NickName.later");
    store.classes.clear();
    restart();
    EXPECT_EQ(player().helpIdForMe, 0);
}

TEST_F(Shelters, AJoinOrALeaveWhoseAnswerIsLostIsToldAsTheStoreSettlesIt) {
    open("Help");
    call("Help.join1");
    // Each time, the shelters are found, and the write of the members is the call that fails.
    const auto lose = [&](const char* action, bool carriedOut) {
        store.actsOnTheFirstFailure = carriedOut;
        store.callsLeft = 1;
        call(action);
        EXPECT_TRUE(shown("Journal.waiting"));
        // The journal asks again a while later.
        store.callsLeft = -1;
        frames(90);
        EXPECT_FALSE(shown("Journal.waiting"));
    };
    lose("Help.leave", true);
    EXPECT_EQ(text("Help.home"), "尚未加入庇护所");
    EXPECT_EQ(text("Help.sayText"), "离开庇护所已经完成，失去了庇护所的加成");
    lose("Help.join2", false);
    EXPECT_EQ(text("Help.home"), "尚未加入庇护所");
    EXPECT_EQ(text("Help.sayText"), "加入2号庇护所没有完成");
    lose("Help.join2", true);
    EXPECT_EQ(text("Help.home"), "我的庇护所：2号");
    EXPECT_EQ(text("Help.sayText"), "加入2号庇护所已经完成");
    expectMembers(2, {"me"});
}

TEST_F(Shelters, LeavingCostsTheBonusesButNotWhatWasEarnedAndWorksOnceADay) {
    call("Help.leave");
    EXPECT_EQ(text("Help.sayText"), "你并没有加入任何庇护所");
    liveIn(1);
    setMembers(1, {"first", "me", "last"});
    player().helpContribute = 200;
    player().helpShop2Lv = 1;
    call("Help.getHelp");

    // A leave that broke off keeps the bonus of 20. The following double tap then removes the
    // player once and leaves the neighbours in their order.
    failAtEachStep(*this, "Help.leave", [&](int) {
        EXPECT_EQ(player().helpAPMult, 20);
        EXPECT_THAT(text("Help.sayText"), testing::AnyOf(Not(HasSubstr("离开")), HasSubstr("离开庇护所没有完成")));
        press("Help.leave");
        call("Help.leave");
        EXPECT_EQ(text("Help.sayText"), "你已经离开了该庇护所,失去了庇护所的加成");
        expectMembers(1, {"first", "last"});
    });
    EXPECT_EQ(multipliers(), Multipliers{});
    EXPECT_EQ(saved().helpIdForMe, 0);
    EXPECT_EQ(saved().helpExpMult, 0);
    // Points and shop goods belong to the player, not the shelter: 200 points stay, and one level
    // of the second good still gives 30 places.
    EXPECT_EQ(saved().helpContribute, 200);
    EXPECT_EQ(saved().helpShopBage, 30);

    call("Help.join2");
    call("Help.leave");
    EXPECT_EQ(text("Help.sayText"), "今日已经选择离开过了");

    // The count stays when the list has nobody to lose.
    setMembers(2, {"another"});
    wait(24h);
    call("Help.leave");
    // The player leaves as far as the record is concerned, although there was no name to remove
    // from the list.
    EXPECT_EQ(player().helpIdForMe, 0);
    expectMembers(2, {"another"});
}

}  // namespace yunjie::test
