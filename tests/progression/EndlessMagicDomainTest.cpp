/*
 * Tests the endless tower fight by driving its singleton frame by frame with scripted random
 * draws. Entering a tower starts a run, a pause leads to the floor, and a floor ends with a win
 * that moves the tower's record on or with a stop that leaves it. The fighters are the domain's
 * own copies, while records, coins and counters live in the player's save. Frames of zero length
 * let the domain react without moving an attack timer or the pause, so a test decides who swings.
 */
#include "progression/EndlessMagicDomain.h"

#include "combat/Fight.h"
#include "core/Attributes.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

// Serves in two directions: as an attack timer it is past every interval, so the fighter swings at
// once; as an interval it is out of reach, so the fighter does not swing.
constexpr float never = 1e9f;

class EndlessDomain : public GameTest {
protected:
    /// The main fight would take the scripted draws.
    EndlessDomain() { Fight::single->setEnabled(false); }

    static EndlessMagicDomain& domain() { return *EndlessMagicDomain::single; }
    static Data::PlayerData& hero() { return domain().playerData; }
    static Data::MonsterData& monster() { return domain().monsterData; }
    static const std::string& log() { return domain().fightText.text(); }
    static std::pair<int, int> records() { return {player().maxAreaRecord, player().maxAreaRecord01}; }

    void enter() { call("EndlessMagicDomain.initEndless"); }

    /// Sits out the pause, and has the floor's monster built before anyone swings.
    void reachFloor() {
        // The first frame uses up the two-second pause; the second has no length, so the monster
        // appears while both attack timers stand still.
        frames(1, 2);
        frames(1, 0);
    }

    void enterAndReachFloor() {
        enter();
        reachFloor();
    }

    /// One frame in which only `fighter` swings, and takes exactly these draws.
    void swing(auto& fighter, const std::vector<double>& draws) {
        fighter.attackTiming = never;
        std::vector<double> padded = draws;
        // The spare draw makes the count exact: a swing that took one draw too many would leave 0,
        // one that took too few would leave more than 1.
        padded.push_back(0);
        random.script(padded);
        frames(1, 0);
        EXPECT_EQ(random.scriptedDrawsLeft(), 1u);
    }

    void winFloor() {
        // The win is noticed in the next frame, whose zero length keeps the monster from swinging
        // and the following pause from running.
        monster().HP = 0;
        frames(1, 0);
    }
};

TEST_F(EndlessDomain, RecordsSinkAtTheFirstEntryOfEachDay) {
    player().maxAreaRecord = 500;
    player().maxAreaRecord01 = 32;

    // Tower 2 only shows the raised caps; entering it neither starts a run nor uses up the day's
    // sinking.
    player().curMT = 2;
    player().extSTR = 7;
    enter();
    EXPECT_FALSE(domain().enabled());
    EXPECT_EQ(text("EndlessMagicDomain.extText"), "四维上限+7");
    EXPECT_EQ(records(), std::pair(500, 32));

    player().curMT = 0;
    // Opening the panel already shows 500 - 30 = 470, but the stored records change on entry.
    open("EndlessMagicDomain");
    EXPECT_EQ(text("EndlessMagicDomain.currentLvText"), "当前层数:470");
    EXPECT_EQ(records(), std::pair(500, 32));
    enter();
    EXPECT_EQ(records(), std::pair(470, 2));

    restart();
    enter();
    EXPECT_EQ(records(), std::pair(470, 2));

    wait(24h);
    // The sinking shrinks to 30 - 10 = 20, so 470 becomes 450, and the other record stops at 1
    // instead of going below it.
    player().endlessSubCnt = -10;
    enter();
    EXPECT_EQ(records(), std::pair(450, 1));

    restart(24h);
    enter();
    EXPECT_EQ(records(), std::pair(420, 1));
}

TEST_F(EndlessDomain, Tower0StartsOverOnceAtExactlyFifteenRebirths) {
    // Uses up today's sinking, which would otherwise lower the 500 in the first case.
    enter();
    // Going from 14 to 16 does not trigger the fresh start, and a second entry at 15 does not
    // repeat it. The other tower's record stays at 500 throughout.
    for (const auto& [rebirths, floor] : {std::pair(14, 500), {16, 500}, {15, 1}, {15, 500}}) {
        player().maxAreaRecord = player().maxAreaRecord01 = 500;
        base().reincarnationCnt = rebirths;
        enter();
        EXPECT_EQ(records(), std::pair(floor, 500)) << rebirths;
    }
}

TEST_F(EndlessDomain, AWonFloorLeadsToTheNextOnTheSameHPAndIsSavedByThePause) {
    enterAndReachFloor();
    EXPECT_EQ(text("EndlessMagicDomain.monsterHPText"), "10000000/10000000");
    EXPECT_EQ(text("EndlessMagicDomain.injuryFreeRateText"), "免伤:10.5");
    EXPECT_EQ(text("EndlessMagicDomain.attackIntervalText"), "间隔:0.8");

    hero().HP = 77;
    winFloor();
    EXPECT_THAT(log(), testing::EndsWith("玩家胜利</size></color>\n获得奖励1个无尽币\n"));
    // After 1.5 of the 2 seconds the file still holds floor 1, although the win has already moved
    // the record in memory.
    frames(1, 1.5f);
    EXPECT_EQ(saved().maxAreaRecord, 1);

    frames(1, 0.5f);
    EXPECT_EQ(log(), now().timeText() + " <color=white><size=65>进入下一区域..........</size></color>\n");
    EXPECT_EQ(saved().maxAreaRecord, 2);
    EXPECT_EQ(saved().EndlessMoney, 1);
    frames(1, 0);
    EXPECT_EQ(text("EndlessMagicDomain.monsterNameText"), "小魔神投影的投影(物理)");
    EXPECT_EQ(hero().HP, 77);
    EXPECT_FALSE(shown("EndlessMagicDomain.monsterDown"));
}

TEST_F(EndlessDomain, AWinCountsForItsOwnTowerAndMonsterClass) {
    const auto winIn = [&](int tower, int rebirths) {
        player().curMT = tower;
        base().reincarnationCnt = rebirths;
        enterAndReachFloor();
        winFloor();
        const auto& counts = player().statistics;
        return std::tuple(records(), counts.class6MonsterKillCnt, counts.class7MonsterKillCnt, player().EndlessMoney);
    };
    // Coins per win are 1, then 10 from the deeper monsters, then 1000 in tower 1, which makes the
    // running totals 1, 11 and 1011.
    EXPECT_EQ(winIn(0, 14), std::tuple(std::pair(2, 1), 1, 0, 1));
    EXPECT_EQ(winIn(0, 16), std::tuple(std::pair(3, 1), 1, 1, 11));
    EXPECT_EQ(winIn(1, 0), std::tuple(std::pair(3, 2), 1, 2, 1011));
}

TEST_F(EndlessDomain, ALossEndsTheRunAndKeepsTheRecord) {
    enterAndReachFloor();
    swing(monster(), {0.5, 0.5});
    EXPECT_EQ(hero().HP, 0);
    EXPECT_THAT(log(), HasSubstr("十分遗憾止步于1层幻域"));
    EXPECT_FALSE(domain().enabled());
    EXPECT_EQ(records(), std::pair(1, 1));

    enterAndReachFloor();
    EXPECT_EQ(hero().HP, hero().maxHP);
    EXPECT_TRUE(domain().fighting);
}

TEST_F(EndlessDomain, EnteringInTheMiddleOfAFloorNeverWinsIt) {
    // Entering again, directly or after a visit to tower 2, must bring a fresh monster at full HP,
    // with no record or coin gained from the floor that was left.
    for (const bool byWayOfTower2 : {false, true}) {
        enterAndReachFloor();
        if (byWayOfTower2) {
            player().curMT = 2;
            enter();
            player().curMT = 0;
        }
        enterAndReachFloor();
        EXPECT_EQ(monster().HP, 10'000'000);
        EXPECT_EQ(records(), std::pair(1, 1));
        EXPECT_EQ(player().EndlessMoney, 0);
    }
}

TEST_F(EndlessDomain, RunsOnBehindAClosedPanelUntilTheTowerChanges) {
    open("EndlessMagicDomain");
    enterAndReachFloor();
    call("Panels.home");
    winFloor();
    reachFloor();
    monster().HP = 5;
    frames(1, 0);
    open("EndlessMagicDomain");
    EXPECT_EQ(text("EndlessMagicDomain.monsterHPText"), "5/20000000");

    player().isPassMT0 = true;
    call("MTchoice.choice1");
    // The monster is at 0 HP in this frame, yet the record stays at 2: the change of tower ends
    // the run before a win can count.
    winFloor();
    EXPECT_FALSE(domain().enabled());
    EXPECT_THAT(log(), HasSubstr("止步于2层"));
    EXPECT_EQ(records(), std::pair(2, 1));
}

TEST_F(EndlessDomain, TheFrameAfterTheEightiethSwingStopsTheRunButMayStillWinTheFloor) {
    enterAndReachFloor();
    hero().dodgeRate = hero().attackInterval = never;
    // The monster's interval of 0.8 is shorter than a one-second frame, so it swings in each of
    // the 80 frames, while the hero dodges and does not strike.
    frames(80, 1);
    EXPECT_TRUE(domain().enabled());

    winFloor();
    EXPECT_FALSE(domain().enabled());
    EXPECT_THAT(log(), testing::ContainsRegex("止步于1层.*玩家胜利"));
    EXPECT_EQ(player().maxAreaRecord, 2);
}

TEST_F(EndlessDomain, BothSidesDrawTheirHitFromZeroToTheirHitRatePlusAHundred) {
    enterAndReachFloor();
    hero().hitRate = 900;
    hero().AD = 51'000;
    hero().brokingRate = 20;
    // The draw spans 0 to 900 + 100 = 1000 against a dodge rate of 10: 0.009 gives 9 and misses,
    // 0.011 gives 11 and hits. The miss takes a single draw and still adds 1 to the damage
    // statistic.
    swing(hero(), {0.009});
    EXPECT_EQ(monster().HP, 10'000'000);
    EXPECT_EQ(player().statistics.toMonsterDmg.str(), "1");
    swing(hero(), {0.011, 0});
    EXPECT_EQ(monster().HP, 10'000'000 - 1500);
    EXPECT_EQ(player().statistics.toMonsterDmg.str(), "1501");

    hero().HP = 1'000'000;
    hero().dodgeRate = 50;
    // The range is 100 + 100 = 200 against a dodge of 50, so 0.25 gives exactly 50 and is dodged,
    // while 0.26 gives 52 and hits. The monster takes its second draw even when it is dodged.
    swing(monster(), {0.25, 0.5});
    EXPECT_EQ(hero().HP, 1'000'000);
    swing(monster(), {0.26, 0.5});
    EXPECT_LT(hero().HP, 1'000'000);
}

TEST_F(EndlessDomain, TheSecondStarFiresByItsOwnLevelAndStrikesBackOnlyWithTheRatings) {
    enterAndReachFloor();
    player().sevenStar2 = Star::duE;
    player().sevenStar2Lv = 30;
    hero().HP = 1'000'000;
    // The third draw belongs to the star; 0.29 is low enough at level 30. With the hero's ratings
    // too low the star fires but does no damage.
    swing(monster(), {0.5, 0.5, 0.29});
    EXPECT_THAT(log(), HasSubstr("怪物属性压制无伤害"));
    EXPECT_EQ(monster().HP, 10'000'000);

    hero().hitRate = 100;
    hero().dodgeRate = hero().injuryFreeRate = hero().brokingRate = 20;
    swing(monster(), {0.5, 0.5, 0.29});
    // With the ratings raised, the same draws cost the monster a quarter of its 10,000,000 HP.
    EXPECT_EQ(monster().HP, 7'500'000);

    player().sevenStar2 = Star::poJun;
    hero().AD = 1'000'000'000;
    swing(hero(), {0.5, 0.5, 0.29});
    EXPECT_THAT(log(), HasSubstr("破军"));
    EXPECT_EQ(monster().HP, 0);
}

TEST_F(EndlessDomain, DeepFloorsRaiseAllFourCapsByWhatTheirLineSays) {
    base().reincarnationCnt = 15;
    // One step of 50,000 per 8,000 floors, with no more than three steps: 15,999 still gives one
    // and 99,000 gives three.
    for (const auto& [record, raise] : {std::pair(7999, 0),
                                        {8000, 50'000},
                                        {15'999, 50'000},
                                        {16'000, 100'000},
                                        {24'000, 150'000},
                                        {99'000, 150'000}}) {
        SCOPED_TRACE(record);
        domain().fightText.clear();
        player().maxAreaRecord = record;
        domain().awardGeneration();
        for (const Attribute& attribute : fourAttributes) {
            // Reading a cap also sets it back to 0, so the next case measures its own raise and
            // not a sum.
            EXPECT_EQ(std::exchange(player().*attribute.capBase, 0), raise);
        }
        EXPECT_EQ(log().find(fmt::format("四维上限+{}\n", raise)) != std::string::npos, raise > 0);
    }
}

TEST_F(EndlessDomain, BoxesAndFateStonesFollowTheDraws) {
    struct Case {
        int tower, record;
        bool package;
        std::vector<double> draws;
        // Wooden, iron and gold boxes; fate stones of levels 1 and 2.
        std::array<Int32, 5> gains;
        std::string lines;
    };
    // Up to floor 1000 one draw picks the box, and the package lowers its thresholds. At 1001 a
    // fate stone draw comes first: 0.04 wins it, 0.06 does not. Tower 1 takes the stone draw
    // alone.
    const Case cases[] = {
        {0, 1000, false, {0.39}, {}, "运气不佳没有获得宝箱\n"},
        {0, 1000, false, {0.4}, {1}, "获得一个木宝箱\n"},
        {0, 1000, false, {0.7}, {1}, "获得一个木宝箱\n"},
        {0, 1000, false, {0.9}, {0, 1}, "获得一个铁宝箱\n"},
        {0, 1000, true, {0}, {1}, "获得一个木宝箱\n"},
        {0, 1000, true, {0.31}, {0, 1}, "获得一个铁宝箱\n"},
        {0, 1001, true, {0.06, 0.61}, {0, 0, 1}, "个无尽币\n获得一个金宝箱\n"},
        {0, 1001, false, {0.04, 0.91}, {0, 0, 1, 1}, "幸运!获得一颗一级命运石头\n获得一个金宝箱\n"},
        {1, 9000, true, {0.06}, {}, "获得奖励1000个无尽币"},
        {1, 9000, true, {0.04}, {0, 0, 0, 0, 1}, "获得奖励1000个无尽币大幸运!获得一颗二级命运石头\n"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.draws));
        Data::PlayerSaveData& save = player() = {};
        save.playerData.reincarnationCnt = 15;
        save.curMT = expected.tower;
        save.maxAreaRecord = expected.record;
        save.dingZhi1 = expected.package;
        random.script(expected.draws);
        domain().awardGeneration();
        EXPECT_EQ((std::array{save.Endlessbox1, save.Endlessbox2, save.Endlessbox3, save.FateStone1, save.FateStone2}),
                  expected.gains);
        // The log is not cleared between the cases, so only its end is compared.
        EXPECT_THAT(log(), testing::EndsWith(expected.lines));
    }
}

}  // namespace
}  // namespace yunjie::test
