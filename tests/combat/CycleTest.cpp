/*
 * Tests the fight's cycle, from the pause that saves and spawns monsters through wins and losses
 * to the change of area, difficulty or tower, and then the roster of monsters. The Cycle tests set
 * the record and the fight by hand, run a few frames, and compare the record, its saved copy, the
 * log and the texts on screen. Where a frame draws random numbers, the fixture scripts them and
 * fails if the frame takes more or fewer. Rows of a table share one game, so what a row does not
 * set carries over from the row before.
 */
#include "combat/FightTest.h"
#include "combat/SpawnTable.h"
#include "core/Towers.h"

namespace yunjie::test {

using Cycle = FightTest;

TEST_F(Cycle, OpensWithAPauseThatSavesAndThenSpawnsATeam) {
    player().stageRecord = 3;
    // After 1.0 second nothing is saved yet; the third half second ends the pause and saves, and
    // the team only comes in the frame after that.
    frames(2, 0.5f);
    EXPECT_EQ(saved().stageRecord, 1);
    frames(1, 0.5f);
    EXPECT_EQ(saved().stageRecord, 3);
    EXPECT_EQ(log(), "09:00:01 <color=white><size=65>搜索怪物中..........</size></color>\n");
    EXPECT_TRUE(fight().monsters.empty());

    // The first two draws differ by 0.0001 and still give different monsters, which pins the limit
    // between them.
    frameWith({0.0999, 0.1, 1});
    EXPECT_EQ(foe(0).name + foe(1).name + foe(2).name, "绿史莱姆勇士绿史莱姆黑史莱姆");
    EXPECT_EQ(fight().monsters[1].monsterHPText.text, "3000/3000");
    EXPECT_EQ(fight().monsters[1].monsterImage.name, "monsters/greenSlime");
    EXPECT_EQ(text("Fight.playerHPText"), "1050 / 1050");
    EXPECT_EQ(text("Fight.playerExpText"), "0 / 0");
    EXPECT_EQ(std::get<float>(control("Fight.playerExpSlider").value), 0);
    EXPECT_EQ(text("Fight.mapMsg"), "难度:<color=#0000FFFF>普通</color>(30倍)");
}

// A win opens the area after the one fought, but never lowers what is open: area 1 opens 2, while
// area 3 leaves 5 as it is. Area 25 opens 26, and only at difficulty 19 of tower 0 does it set
// isPassMT0. That row stays last, because nothing here resets the flag.
TEST_F(Cycle, AWinOpensTheNextAreaAndTheLastOnePassesTheTower) {
    const struct {
        int tower, difficulty, area, openBefore, openAfter;
        bool passed;
    } cases[] = {{0, 1, 1, 0, 2, false},
                 {0, 1, 3, 5, 5, false},
                 {0, 18, 25, 25, 26, false},
                 {1, 19, 25, 5, 26, false},
                 {0, 19, 25, 26, 26, true}};
    for (const auto& row : cases) {
        player().curMT = row.tower;
        player().stageRecord = row.difficulty;
        player().progressRecord = row.area;
        player().*towers[row.tower].maxArea = row.openBefore;
        winAgainst(1, 0, {1});
        EXPECT_EQ(player().*towers[row.tower].maxArea, row.openAfter);
        EXPECT_EQ(player().isPassMT0, row.passed);
        EXPECT_FALSE(fight().fighting);
    }
}

TEST_F(Cycle, FallingTogetherIsAWinAndFallingAloneALoss) {
    // A monster left at its defaults counts as fallen, so here both sides are down in the same
    // frame.
    face({{}});
    hero().HP = 0;
    frames(1);
    EXPECT_THAT(log(), HasSubstr("玩家胜利"));
    face({dummy()});
    hero().HP = 0;
    frames(1);
    EXPECT_EQ(log(), "09:00:00 <color=red><size=65>玩家寄了怪物胜利</size></color>\n");
    EXPECT_EQ(player().statistics.dieCnt, 1);
    EXPECT_TRUE(fight().monsters.empty());
}

TEST_F(Cycle, CapsAttributesAndTemporaryPoints) {
    face({dummy()});
    player().extSTR = 5;
    player().dingZhi2 = true;
    base().STR = 250'000'000;
    base().AGI = base().CON = 1000;
    player().helpShopTemp = 0.5f;
    player().tempAGI = 2000;
    player().tempCON = 1200;
    frames(1);
    // STR is cut to 200,000,000 and extSTR's 5 come on top; without dingZhi2 the limit is half
    // that. The temporary points may reach 1000 * (1 + 0.5) = 1500, so 2000 is cut and 1200 stays.
    EXPECT_EQ(std::tie(base().STR, player().tempAGI, player().tempCON), std::tuple(200'000'005, 1500, 1200));
    player().dingZhi2 = false;
    frames(1);
    EXPECT_EQ(base().STR, 100'000'005);
}

TEST_F(Cycle, ShowsTheTitleAndThePlayTimeOnlyWhileTheyHold) {
    face({dummy()});
    wait(25h + 2min + 3s);
    player().taZhuPuTongZhiWei = 6;
    frames(1);
    EXPECT_EQ(text("Fight.chenghaoText"), "<color=#D300FF>[白衣守卫]</color>");
    EXPECT_EQ(text("Fight.playText"), "游玩时长:1天1时2分3秒");

    player().taZhuPuTongZhiWei = 0;
    // A time that can't be read must only empty the text: the same frame still lets the hero
    // swing, and the foe drops from 1000 to 900.
    player().createTime = "broken";
    heroSwings({1, 1});
    EXPECT_EQ(text("Fight.chenghaoText") + text("Fight.playText"), "");
    EXPECT_EQ(foe().HP, 900);
}

TEST_F(Cycle, StaysOffWhileBanned) {
    player().ban = true;
    frames(300);
    EXPECT_TRUE(shown("Fight.ban"));
    EXPECT_EQ(log(), "");
}

// Area 21 of tower 0 takes 15 rebirths as well as being open; with 14 the arrow stays at 20 and
// shows the notice. That row comes last, since nothing in the loop closes the notice.
TEST_F(Cycle, ArrowsStopAtBoundsAndLocksAndAlwaysSave) {
    const struct {
        std::string arrow;
        int tower, difficulty, area, open, rebirths;
        std::pair<int, int> after;
        bool notice = false;
    } cases[] = {
        {"nextMap", 0, 3, 7, 7, 0, {4, 7}},          {"nextMap", 1, 7, 1, 1, 0, {7, 1}},
        {"beforeMap", 0, 1, 1, 1, 0, {1, 1}},        {"beforeProgress", 0, 2, 2, 1, 0, {2, 1}},
        {"beforeProgress", 0, 2, 1, 1, 0, {2, 1}},   {"nextProgress", 2, 1, 5, 5, 0, {1, 5}},
        {"nextProgress", 1, 1, 15, 16, 0, {1, 15}},  {"nextProgress", 0, 1, 19, 20, 0, {1, 20}},
        {"nextProgress", 0, 1, 20, 25, 15, {1, 21}}, {"nextProgress", 0, 1, 20, 25, 14, {1, 20}, true},
    };
    for (const auto& row : cases) {
        player().curMT = row.tower;
        player().stageRecord = row.difficulty;
        player().progressRecord = row.area;
        player().*towers[row.tower].maxArea = row.open;
        base().reincarnationCnt = row.rebirths;
        face({dummy()});
        call("Maps." + row.arrow);
        EXPECT_EQ((std::pair<int, int>(saved().stageRecord, saved().progressRecord)), row.after) << &row - cases;
        // face() starts a fight before each arrow, and it goes on only if the arrow changed
        // nothing.
        EXPECT_EQ(fight().fighting, row.after == std::pair(row.difficulty, row.area));
        EXPECT_EQ(shown("Maps.zs15"), row.notice);
    }
}

// With one guYongQuan all three choices only show their notice and leave tower and difficulty
// alone. With three, the third choice goes through, takes two, and starts at the first difficulty
// and area.
TEST_F(Cycle, TowersOpenByTheirConditionsAndStartOver) {
    player().stageRecord = player().progressRecord = 5;
    player().guYongQuan = 1;
    for (const auto& [choice, notice] : {std::pair("1", "go"), {"2", "go1"}, {"3", "go2"}}) {
        call(std::string("MTchoice.choice") + choice);
        EXPECT_TRUE(shown(std::string("MTchoice.") + notice));
    }
    EXPECT_EQ(std::tie(player().curMT, player().stageRecord), std::tuple(0, 5));

    player().guYongQuan = 3;
    call("MTchoice.choice3");
    frames(1);
    EXPECT_EQ(player().guYongQuan, 1);
    EXPECT_EQ(text("Fight.curMT") + text("Fight.mapMsg") + text("Fight.progressMsg"),
              "地图:<color=#D300FF>地星</color>难度:<color=#FF0000>行星</color>(5倍)区域:地星一层");
}

TEST(Roster, HasAKindForEveryAreaAndScalesItByItsTower) {
    std::set<std::string_view> names;
    for (int tower = 0; tower < std::ssize(towers); ++tower) {
        for (const Habitat& habitat : rosterOf(tower)) names.insert(habitat.kind->name);
        for (int area = 1; area <= towers[tower].areas; ++area) EXPECT_TRUE(kindAt(tower, area, 0));
    }
    EXPECT_EQ(names.size(), 128u);
    EXPECT_FALSE(kindAt(1, 16, 0));
    EXPECT_EQ(kindAt(2, 25, 0)->id, "magicDragon");
    // The limit itself belongs to the next kind: 62.9 is still the monkey, 63 already the bat.
    EXPECT_EQ(kindAt(0, 8, 62.9f)->id, "greenMonkey");
    EXPECT_EQ(kindAt(0, 8, 63)->id, "redBat");
    EXPECT_EQ(kindAt(2, 20, 150), kindAt(2, 19, 100));

    // A kind is called with a multiplier to make a monster's data, so the same kind gives
    // different numbers at each difficulty.
    const Data::MonsterData guard = (*kindAt(0, 6, 0))(difficultyMultiplier(19));
    EXPECT_EQ(std::tie(guard.AD, guard.Def, guard.Exp), std::tuple(218'700'000, 810'000, 2000));
    EXPECT_EQ((*kindAt(0, 3, 0))(5).attackTiming, 1.5f);
    EXPECT_EQ((*kindAt(1, 15, 0))(90).maxHP, 7'200'000'000'000);
    EXPECT_EQ((*kindAt(3, 15, 0))(90).AP, 235'800'500'000);
}

}  // namespace yunjie::test
