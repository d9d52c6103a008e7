/*
 * Plays the challenge of the six seats and follows a win into the race for the master's seat,
 * whose rows several devices can change. begin() waits out the pause, and win() scripts the gain
 * and can cut the store off after a number of calls. A win adds 5 to 7 points to the player's row;
 * at 100 the player takes seat 6 and post 11, and the race is cleared. A started challenge uses up
 * the day, so tests that need another one wait 24 hours.
 */
#include "combat/Fight.h"
#include "online/Actions.h"
#include "online/SeatsTest.h"
#include "support/Outages.h"

namespace yunjie::test {

class Challenge : public SeatsTest {
protected:
    // The main fight would take the scripted draws.
    Challenge() { Fight::single->setEnabled(false); }

    /// Each frame is one swing. The pause takes three of them.
    void swings(int count) { frames(count, 0.5f); }

    void begin() {
        open("TaZhuFight");
        call("TaZhuFight.fight");
        swings(3);
    }

    /// Fells each seat with one blow. The gain is drawn with this fraction, and the store answers so many calls.
    void win(double draw, int storeCalls = -1) {
        setValues(100'000'000, 5000);
        begin();
        random.script({draw});
        // Set after begin(), so that the calls which fetch the seats are not counted.
        store.callsLeft = storeCalls;
        swings(6);
        store.callsLeft = -1;
    }

    std::string log() const { return text("TaZhuFight.fightText"); }
    std::vector<Row>& progress() { return store.classes["TaZhuJinDu"]; }
};

TEST_F(Challenge, SwingsAreAttackOverDefencePlusSoulDamage) {
    seatHolder(1, "甲");
    seat(1)["STR"] = 300;
    seat(1)["AGI"] = 200;
    seat(1)["CONnew"] = 1;
    seat(1)["LingHunDmg"] = 7;
    // A point of CON or CONnew gives 50 health, so the player has 5000 and the seat 50. One
    // exchange leaves 5000 − 2500 − 7 = 2493 and 50 − 1 − 30 = 19, and the next 31 points fell the
    // seat.
    setValues(100, 30);
    begin();
    swings(1);
    EXPECT_EQ(log(),
              "09:00:02 <color=brown>\u2068小云\u2069</color>攻击\u2068甲\u2069,"
              "造成<color=red><size=60>1</size></color>点伤害\n"
              "09:00:02 <color=brown>\u2068小云\u2069</color>攻击\u2068甲\u2069,"
              "造成<color=red><size=60>30</size></color>点<color=red>灵魂</color>伤害\n"
              "09:00:02 <color=brown>\u2068甲\u2069</color>攻击\u2068小云\u2069,"
              "造成<color=red><size=60>2500</size></color>点伤害\n"
              "09:00:02 <color=brown>\u2068甲\u2069</color>攻击\u2068小云\u2069,"
              "造成<color=red><size=60>7</size></color>点<color=red>灵魂</color>伤害\n");

    // The screen is drawn before the swings. This blow fells the first seat before it can answer.
    swings(1);
    EXPECT_EQ(text("TaZhuFight.playerHPText"), "2493/5000");
    EXPECT_EQ(text("TaZhuFight.enemyHPText"), "19/50");

    // The second seat takes a blow and then starts its own timer.
    frames(2, 0.25f);
    EXPECT_THAT(log(), HasSubstr("攻击\u2068蓝衣守卫\u2069"));
    EXPECT_THAT(log(), Not(HasSubstr("蓝衣守卫\u2069</color>攻击")));
    frames(1, 0.25f);
    EXPECT_EQ(text("TaZhuFight.enemyNameText"), "\u2068蓝衣守卫\u2069");
    // 2,200,000 × 50 = 110,000,000, less the one blow of 1 + 30.
    EXPECT_EQ(text("TaZhuFight.enemyHPText"), "109999969/110000000");
    EXPECT_TRUE(log().ends_with(" <color=yellow><size=65>挑战失败</size></color>\n"));
    EXPECT_TRUE(progress().empty());
}

TEST_F(Challenge, EndsAfter300SwingsAndStartsAfreshOnTheNextDay) {
    // Gives the player health enough to outlast the seat, so that the count of swings decides.
    base().CON = 1'000'000'000'000;
    for (int day = 0; day < 2; ++day) {
        call("TaZhuFight.fight");
        swings(3 + 299);
        EXPECT_THAT(log().substr(log().size() - 80), Not(HasSubstr("挑战失败")));
        swings(2);
        EXPECT_TRUE(log().ends_with(" 超过300回合<color=yellow><size=65>挑战失败</size></color>\n"));
        // 2,000,000 × 50 = 100,000,000, less 299 blows of 1. The same figure on the second day
        // shows that the seat began at full health again.
        EXPECT_EQ(text("TaZhuFight.enemyHPText"), "99999701/100000000");
        wait(24h);
    }
    EXPECT_TRUE(progress().empty());
}

TEST_F(Challenge, AStoppedOneStillUsesTheDay) {
    begin();
    // This comes after the pause and before the first blow, so the log stays empty, yet the day is
    // spent and a restart does not bring it back.
    call("TaZhuFight.stopForce");
    swings(5);
    EXPECT_EQ(log(), "");
    restart();
    begin();
    swings(5);
    EXPECT_EQ(log(), "");
    EXPECT_FALSE(interactable("TaZhuFight.fightBt"));
}

TEST_F(Challenge, DoesNotStartWithoutSixFitSeats) {
    const auto expectUnused = [&](int = 0) {
        swings(5);
        EXPECT_EQ(log(), "");
        EXPECT_FALSE(prefs().find("TaZhuFight"));
        EXPECT_TRUE(interactable("TaZhuFight.fightBt"));
    };
    failAtEachStep(*this, "TaZhuFight.fight", expectUnused);
    seat(6)["STR"] = "strong";
    call("TaZhuFight.fight");
    expectUnused();
    // Drops the row just spoilt, so the five that remain are fit and their number alone prevents
    // the start.
    store.classes["TaZhu"].pop_back();
    call("TaZhuFight.fight");
    expectUnused();
}

TEST_F(Challenge, ExtremeRowsNeitherOverflowNorHandOutAWin) {
    for (const char* field : {"STR", "AGI", "CONnew", "LingHunDmg"}) {
        seat(1)[field] = Int64::lowest;
        seat(2)[field] = Int64::highest;
    }
    setValues(100'000'000, 0);
    begin();
    swings(1);
    EXPECT_THAT(log(), HasSubstr("攻击\u2068蓝衣守卫\u2069,造成<color=red><size=60>1</size>"));
    EXPECT_THAT(log(), HasSubstr("挑战失败"));
    EXPECT_THAT(log(), Not(HasSubstr("挑战成功")));
}

TEST_F(Challenge, EachWinAddsFiveToSevenPoints) {
    win(0);
    EXPECT_EQ(text("TaZhu.jinDuText"), "\u2068小云\u2069:5\n");

    wait(24h);
    player().name = "大云";
    // A draw of 0 gains 5 and a draw of 1 gains 7, so the row goes to 5 + 7 = 12. It also takes on
    // the player's new name.
    win(1);
    EXPECT_EQ(text("TaZhu.jinDuText"), "\u2068大云\u2069:12\n");
    EXPECT_EQ(post(), 0);
}

TEST_F(Challenge, AMarkedRowBansThePlayer) {
    // A negative JinDu is a marker, not a score, so the win must leave it as it is.
    addProgress("me", -1);
    win(0);
    EXPECT_TRUE(player().ban);
    EXPECT_THAT(log(), Not(HasSubstr("挑战成功")));
    EXPECT_EQ(progress().at(0).number("JinDu"), -1);
}

TEST_F(Challenge, PointsThatAnotherDeviceAddsBetweenTheReadAndTheWriteCountToo) {
    struct Case {
        const char* story;
        std::optional<std::int64_t> before;
        /// What another device leaves in the row; nothing once it has won the race and removed the row.
        std::optional<std::int64_t> meanwhile;
        /// Nothing once this device has won the race.
        std::optional<std::int64_t> after;
    };
    // Each win here gains 5 on top of what the other device left: 56 gives 61, not 50 + 5 = 55. In
    // the third case 96 + 5 = 101 reaches the goal, which 90 + 5 would not. The marked case has to
    // stay last, because the ban it causes is not lifted between rounds.
    const Case cases[] = {
        {"raised", 50, 56, 61},
        {"made", std::nullopt, 6, 11},
        {"brought to the goal", 90, 96, std::nullopt},
        {"removed by a win", 50, std::nullopt, 5},
        {"marked by the operator", 50, -1, -1},
    };
    for (const auto& [story, before, meanwhile, after] : cases) {
        SCOPED_TRACE(story);
        wait(24h);
        progress().clear();
        seat(6) = vacant(6);
        post() = 0;
        if (before) addProgress("me", *before);
        // The store runs this between the read and the write and then drops it, so the check after
        // win() proves that it ran.
        store.meanwhile = [&, meanwhile = meanwhile] {
            if (!meanwhile) return progress().clear();
            if (progress().empty()) return addProgress("me", *meanwhile);
            store.change("TaZhuJinDu", progress().back().id, {{"JinDu", *meanwhile}});
        };
        win(0);
        EXPECT_FALSE(store.meanwhile);
        const bool marked = after == -1;
        EXPECT_EQ(player().ban, marked);
        EXPECT_EQ(shown("TaZhuFight.won"), !marked);
        EXPECT_FALSE(Journal::single->waiting(Actions::raceProgress));
        if (after) {
            ASSERT_EQ(progress().size(), 1);
            EXPECT_EQ(progress()[0].number("JinDu"), *after);
            EXPECT_EQ(seat(6), vacant(6));
        } else {
            EXPECT_TRUE(progress().empty());
            EXPECT_EQ(seat(6)["userId"], CloudValue("me"));
            EXPECT_EQ(post(), 11);
        }
    }
}

TEST_F(Challenge, AHundredPointsTakeTheMasterSeatAndClearEveryRowButTheMarkers) {
    for (int rival = 0; rival < 250; ++rival) addProgress("rival", 99);
    addProgress("cheat", -1);
    store.add("TaZhuJinDu", {});
    addProgress("me", 95);
    // The lowest gain is just enough: 95 + 5 = 100. Every row but the one at −1 goes, the empty
    // one included.
    win(0);
    ASSERT_EQ(progress().size(), 1);
    EXPECT_EQ(progress()[0].text("userId"), "cheat");
    EXPECT_EQ(seat(6)["CONnew"], CloudValue(100'000'000));
    EXPECT_EQ(post(), 11);
    EXPECT_EQ(text("TaZhu.top1"), "\u2068小云\u2069");
    EXPECT_TRUE(shown("TaZhu.guanliGO"));
}

TEST_F(Challenge, TheWinnerLeavesTheRowsThatTheStoreNoLongerLetsThemClear) {
    addProgress("me", 95);
    // As the store refuses once another has taken the master's seat.
    store.forbidden.insert(store.add("TaZhuJinDu", {{"userId", "rival"}, {"userName", "rival"}, {"JinDu", 60}}));
    // Stands after the refused row, to show that a refusal does not end the clearing early.
    addProgress("other", 50);
    win(0);
    EXPECT_EQ(post(), 11);
    ASSERT_EQ(progress().size(), 1);
    EXPECT_EQ(progress()[0].text("userId"), "rival");
    EXPECT_FALSE(Journal::single->waiting(Actions::clearRace)) << "the rest is the other master's to clear";
}

TEST_F(Challenge, NoFailureCostsTheWinnerThePointsOrTheDayWithoutTheSeat) {
    // The fourth call takes the seat. With 3 calls and the next answer lost, the store still
    // carries out the fourth, so the player is seated. With 3 and no more, the seat, the points
    // and the day stay as they were.
    constexpr int callsToTakeTheSeat = 4;
    for (int calls = 0; calls <= 6; ++calls) {
        for (const bool lostAnswer : {false, true}) {
            SCOPED_TRACE(fmt::format("{} calls, {}", calls, lostAnswer ? "the next one's answer lost" : "no more"));
            wait(24h);
            seat(6) = vacant(6);
            progress().clear();
            addProgress("me", 99);
            addProgress("rival", 50);
            restart();
            // The restart brings the main fight back, and it would take the draw that win()
            // scripts.
            Fight::single->setEnabled(false);
            store.actsOnTheFirstFailure = lostAnswer;
            win(0, calls);
            // Finishes what the outage left open, now that win() has lifted the limit.
            call("Journal.settleAll");
            const bool seated = calls >= callsToTakeTheSeat || (lostAnswer && calls == callsToTakeTheSeat - 1);
            EXPECT_EQ(seat(6)["userId"], CloudValue(seated ? "me" : "1"));
            EXPECT_EQ(post(), seated ? 11 : 0);
            // Without the seat both rows must still be there. With it, the count is not checked
            // until the loop is over.
            EXPECT_TRUE(seated || progress().size() == 2);
            EXPECT_THAT(log(), HasSubstr(seated ? "挑战成功" : "没有收下战果"));
            EXPECT_THAT(log(), Not(HasSubstr(seated ? "没有收下战果" : "挑战成功")));
            EXPECT_EQ(shown("TaZhuFight.won"), seated);
            EXPECT_EQ(offer("TaZhuFight.fight").lock.has_value(), seated);
            EXPECT_EQ(interactable("TaZhuFight.fightBt"), !seated);
        }
    }
    EXPECT_TRUE(progress().empty());
}

}  // namespace yunjie::test
