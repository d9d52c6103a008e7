/*
 * Lets a player search for, fight and wound a boss whose HP is one row in a store shared with
 * other players. A fight runs in memory, one turn per frame of a second, and reaches the row when
 * it ends, by a kill or after 200 turns. The tests script the random draws, one for each blow and
 * one for the reward after a kill, so damage and points can be worked out exactly. A player has
 * one fight a day, so cases that share a test wait 24 hours between fights.
 */
#include "combat/Fight.h"
#include "core/Attributes.h"
#include "support/GameTest.h"

namespace yunjie::test {

class SharedBoss : public GameTest {
protected:
    SharedBoss() {
        // The main fight would take the scripted draws and raise the attributes.
        Fight::single->setEnabled(false);
        base().reincarnationCnt = 12;
        // The HP is text while maxHP is a number, and the game writes the HP back as text. At 5000
        // a single blow kills, since a sum of 10000 deals at least 9000.
        store.add("WorldBOSSAtt", {{"bossId", 0}, {"HP", "5000"}, {"maxHP", 10'000'000'000'000}});
        setSum(10'000);
    }

    static void setSum(Int64 sum) {
        base().AGI = base().CON = base().INT = 1;
        // The other three attributes are 1 each, so STR takes the rest and the four add up to the
        // sum.
        base().STR = sum - 3;
    }

    /// Up to the first swing. After that, each frame of a second is one turn.
    void begin() {
        open("World");
        call("World.findBoss");
        call("World.initWorld");
        // This frame uses no draw for a blow, so a test may script its draws after calling this.
        frames(1, 1);
    }

    CloudFields& boss() { return store.classes["WorldBOSSAtt"].at(0).fields; }
    std::string log() const { return text("World.fightText"); }
};

TEST_F(SharedBoss, TwoHundredTurnsAreWrittenBackWithTheHealing) {
    boss()["HP"] = "9000000000001";
    open("World");
    EXPECT_FALSE(interactable("World.fightBT"));
    begin();
    // A blow deals the sum times 0.9 + 0.2 * draw: with 10000, the draws 0, 1, 0.75 and 0.5 give
    // 9000, 11000, 10500 and 10000.
    std::vector<double> draws(200, 0.5);
    draws[0] = 0;
    draws[1] = 1;
    draws[2] = 0.75;
    random.script(draws);
    frames(1, 1);
    EXPECT_EQ(log(),
              "09:00:02 <color=brown>\u2068冒险家\u2069</color>攻击,造成<color=red><size=60>9000</size></color>点伤害\n"
              "09:00:02 <color=green>复刻之眼</color>,恢复生命值<color=red>9</color>点伤害\n");
    frames(198, 1);
    EXPECT_EQ(text("World.cntText"), "剩余回合:2");
    // After 199 turns the row is still untouched; the next turn ends the fight and writes it.
    EXPECT_EQ(boss()["HP"], CloudValue("9000000000001"));
    frames(1, 1);

    constexpr std::int64_t damage = 9'000 + 11'000 + 10'500 + 197 * 10'000;
    // The boss heals 9 in each of 200 turns, so the row gets back 1800 of the 2000500 dealt.
    EXPECT_EQ(boss()["HP"], CloudValue(std::to_string(9'000'000'000'001 - damage + 1800)));
    EXPECT_FALSE(boss().contains("killPlayer"));

    kill();
    launch();
    open("World");
    // The page shows the HP less the damage alone, without the 1800 healed.
    EXPECT_EQ(text("World.monsterHPText"), fmt::format("{}/10000000000000", 9'000'000'000'001 - damage));
    EXPECT_EQ(text("World.sayText"), fmt::format("\n上次造成伤害{}", damage));
    EXPECT_FALSE(interactable("World.searchBT"));
}

TEST_F(SharedBoss, ThePageFollowsTheSearchAndTheFightToItsLastHit) {
    setSum(10'000);
    boss()["HP"] = "100000";
    open("World");
    EXPECT_EQ(text("World.logHint"), "先搜寻首领，再开始讨伐。");
    EXPECT_EQ(text("World.sayText"), "\n上次造成伤害0");
    call("World.findBoss");
    EXPECT_EQ(text("World.logHint"), "首领还活着，可以开始讨伐。");
    call("World.initWorld");
    EXPECT_EQ(text("World.logHint"), "讨伐开始……");
    // Ten blows of 10000 and nine heals of 9 leave it 81, which the eleventh takes.
    random.script(std::vector<double>(12, 0.5));
    frames(30, 1);
    ASSERT_EQ(boss()["HP"], CloudValue("0"));
    EXPECT_EQ(text("World.monsterHPText"), "0/10000000000000");
    // The last blow counts with its full 10000, although just 81 HP were left.
    EXPECT_EQ(player().endHt, 110'000);
    EXPECT_EQ(text("World.sayText"), "\n上次造成伤害110000");
    EXPECT_EQ(text("World.logHint"), "今日已参与，请明日再来。");

    // A search that finds it slain.
    wait(24h);
    open("World");
    call("World.findBoss");
    EXPECT_EQ(text("World.logHint"), "首领已被击倒，无法讨伐。");
}

TEST_F(SharedBoss, TheKillerIsRecordedAndTheBossStaysDead) {
    begin();
    frames(1, 1);
    EXPECT_THAT(log(), HasSubstr("战斗结束"));
    EXPECT_EQ(boss()["HP"], CloudValue("0"));
    EXPECT_EQ(boss()["killPlayer"], CloudValue("me"));
    EXPECT_EQ(player().bossHP, 0);

    wait(24h);
    open("World");
    EXPECT_TRUE(interactable("World.searchBT"));
    // The new day allows a search again, but a slain boss must not open the fight.
    call("World.findBoss");
    EXPECT_EQ(text("World.sayText"), "世界boss已死亡");
    EXPECT_FALSE(interactable("World.fightBT"));
}

TEST_F(SharedBoss, AFightTakesItsShareOffWhatFightsThatEndedMeanwhileLeft) {
    struct Case {
        const char* story;
        std::int64_t found;
        /// What another fight leaves of the boss.
        CloudFields meanwhile;
        /// Whoever brought it to 0.
        const char* killer;
    };
    const Case cases[] = {
        {"hurt", 9'000'000'000'000, {{"HP", "8000000000000"}}, nullptr},
        {"brought within reach", 3'000'000, {{"HP", "1500000"}}, "me"},
        {"killed", 9'000'000'000'000, {{"HP", "0"}, {"killPlayer", "other"}}, "other"},
    };
    for (const auto& [story, found, meanwhile, killer] : cases) {
        SCOPED_TRACE(story);
        wait(24h);
        boss() = {{"bossId", 0}, {"HP", toText(found)}, {"maxHP", 10'000'000'000'000}};
        begin();
        // The change lands between the read and the write of the write-back, after the fight has
        // run on the older HP.
        store.meanwhile = [&, meanwhile = meanwhile] {
            store.change("WorldBOSSAtt", store.classes["WorldBOSSAtt"].at(0).id, meanwhile);
        };
        frames(200, 1);
        ASSERT_THAT(log(), HasSubstr("战斗结束"));
        EXPECT_FALSE(store.meanwhile) << "the fight is written back";
        // The boss heals 9 a turn, all 200 turns long.
        const Int64 taken = player().endHt - 1800;
        // A share larger than what is left stops at 0, also when another player had already killed
        // the boss.
        const Int64 left = std::max<Int64>(Row{.fields = meanwhile}.number("HP") - taken, 0);
        EXPECT_EQ(boss()["HP"], CloudValue(toText(left)));
        EXPECT_EQ(boss().contains("killPlayer") ? std::get<std::string>(boss()["killPlayer"]) : "",
                  killer ? killer : "");
    }
}

TEST_F(SharedBoss, TheRewardIsDrawnFromTheBandOfTheSum) {
    const struct {
        std::int64_t sum;
        double draw;
        int points;
    } cases[] = {{10'000, 0, 5000},       {999'999, 1, 7999},       {1'000'000, 0, 8000},    {4'999'999, 1, 12'999},
                 {5'000'000, 0, 13'000},  {9'999'999, 1, 15'999},   {10'000'000, 0, 16'000}, {29'999'999, 1, 19'999},
                 {30'000'000, 0, 20'000}, {399'999'999, 1, 24'999}, {400'000'000, 1, 0}};
    Int64 pool;
    for (const auto& [sum, draw, points] : cases) {
        SCOPED_TRACE(sum);
        wait(24h);
        boss()["HP"] = "1";
        setSum(sum);
        begin();
        // The first draw is the killing blow, the second picks the points within the band.
        random.script({0.5, draw});
        frames(1, 1);
        pool += points;
        EXPECT_EQ(base().STR, sum - 3 + points);
        // The points are added to each of the four attributes, so the sum grows by four times as
        // much.
        EXPECT_EQ(base().attributeSum(), sum + 4 * points);
        // The base attributes are set anew in each case, but the world totals run on: 5000, then
        // 12999, then 20999.
        for (const Attribute& attribute : fourAttributes) EXPECT_EQ(saved().*attribute.world, pool);
    }
    EXPECT_TRUE(log().ends_with(" <size=65>四维已达最大上限</size>\n"));
}

TEST_F(SharedBoss, AStoppedFightPaysNothingAndTheNextDayCountsFromZero) {
    boss()["HP"] = "15000";
    begin();
    // One blow deals at most 11000, so the boss with 15000 is still alive when the fight is
    // stopped.
    frames(1, 1);
    call("World.stopForce");
    call("World.initWorld");
    frames(5, 1);
    EXPECT_TRUE(log().ends_with("点伤害\n今日已参与，请明日再来\n"));
    EXPECT_EQ(boss()["HP"], CloudValue("15000"));
    EXPECT_EQ(player().worldSTR, 0);

    wait(24h);
    call("World.initWorld");
    // The first blow leaves 5000, the boss heals to 5009 and the second kills it. 20000 therefore
    // holds nothing of the day before.
    random.script({0.5, 0.5});
    frames(3, 1);
    EXPECT_EQ(player().endHt, 20'000);
}

TEST_F(SharedBoss, AFightCountsOnceWhenTheStoreHasItAndNotAtAllWhenItHasNot) {
    const struct {
        int calls;
        bool lostAnswer, killed, written;
    } cases[] = {
        {0, false, false, false}, {1, false, false, false}, {1, false, true, false},
        {1, true, false, true},   {1, true, true, true},    {2, false, false, true},
    };
    for (const auto& [calls, lostAnswer, killed, written] : cases) {
        SCOPED_TRACE(fmt::format("{} calls, the answer {}, {}", calls, lostAnswer ? "lost" : "never sent",
                                 killed ? "killed" : "running"));
        boss()["HP"] = "5000";
        player().worldSTR = player().endHt = 0;
        wait(24h);
        begin();
        // Set after begin, so that just the calls of the write-back are counted. With none
        // answered nothing is written; with one, the write itself fails or loses its answer; two
        // are enough for all of it.
        store.callsLeft = calls;
        store.actsOnTheFirstFailure = lostAnswer;
        frames(3, 1);
        store.callsLeft = -1;
        if (calls == 1) {
            EXPECT_FALSE(offer("World.initWorld").open()) << "no second fight starts before the store has said";
            EXPECT_TRUE(shown("Journal.waiting"));
            // The day stays used while the outcome is open, and is given back if it turns out that
            // nothing was written.
            EXPECT_EQ(prefs().getInt("World"), 1);
        }
        // The answer comes at the next start, or as soon as the store answers again.
        if (killed) {
            kill();
            launch();
            open("World");
        }
        call("Journal.settleAll");
        EXPECT_EQ(boss()["HP"], CloudValue(written ? "0" : "5000"));
        EXPECT_EQ(player().worldSTR > 0, written);
        // Memory and save must agree, or a restart would grant or lose the reward.
        EXPECT_EQ(saved().worldSTR, player().worldSTR);
        EXPECT_EQ(player().endHt > 0, written);
        EXPECT_EQ(prefs().getInt("BossReward"), written);
        EXPECT_EQ(prefs().getInt("World"), written);
        EXPECT_EQ(offer("World.initWorld").open(), !written) << "a fight that the store did not take is no fight";
        // After a kill the page has been built anew, so the log of the fight is no longer there to
        // check.
        if (!killed) {
            EXPECT_EQ(interactable("World.searchBT"), !written);
            EXPECT_EQ(log().find("没有收下战果") == std::string::npos, written);
        }
    }
}

TEST_F(SharedBoss, AnUnfitRowIsNoBossAndAHugeOneDoesNotOverflow) {
    // Too large for 64 signed bits, so the row does not count as a boss and the search stays
    // available.
    boss()["HP"] = "99999999999999999999";
    open("World");
    call("World.findBoss");
    EXPECT_TRUE(interactable("World.searchBT"));
    EXPECT_FALSE(interactable("World.fightBT"));

    boss()["HP"] = Int64::highest;
    store.add("WorldBOSSAtt", {{"bossId", 0}});
    // With a sum of 4 the blows are weaker than the healing of 9, so the HP pushes upwards from
    // the highest value. It has to stay there instead of wrapping round to a negative number.
    setSum(4);
    begin();
    frames(200, 1);
    EXPECT_EQ(boss()["HP"], CloudValue("9223372036854775807"));
}

}  // namespace yunjie::test
