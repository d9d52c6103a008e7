/*
 * Tests how kills are counted, when achievements grant their bonuses, and what the achievement and
 * statistics panels show. The tests put counts straight into the live player's data or let the
 * main fight judge a beaten team, then open a panel or page and read its controls. Counting and
 * granting are separate steps: a kill raises a tally, while the bonus comes when the page with the
 * goal is shown.
 */
#include "progression/Achievement.h"

#include "combat/Fight.h"
#include "combat/Maps.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

using Tally = Data::AchieveMentData;
using Counters = Data::StatisticsData;

// The accessors return references into the running game's player, so a test writes through them
// and sees what the game changes.
class Achievements : public GameTest {
protected:
    /// Lets the main fight judge a team, given by names and classes, that has no HP left.
    static void beat(std::initializer_list<std::pair<const char*, int>> team) {
        Fight::single->monsters.clear();
        for (const auto& [name, rank] : team) {
            Fight::single->monsters.push_back({.monsterData = {.name = name, .level = rank}});
        }
        Fight::single->winOrLoseJudgment();
    }

    void showPage(int page) { call(fmt::format("Achievement.refreshAchevementPanel{}", page)); }

    static Tally& tally() { return player().achieveMent; }
    static Counters& counters() { return player().statistics; }
};

TEST_F(Achievements, AKillCountsInEveryFamilyOfItsExactNameAndInItsClass) {
    // The mage slime counts as slime and mage, the skeleton guard as skeleton and guard. The green
    // slime king is in no family, since its full name is not listed. Levels count from 0, so the
    // two of level 8 are class 9; levels 9 and -1 belong to no class but still enter the total of
    // 5.
    beat({{"史莱姆法师", 0}, {"骷髅守卫", 8}, {"邪恶黑球大", 8}, {"绿史莱姆王", 9}, {"魔龙", -1}});

    EXPECT_EQ(tally(), (Tally{.slimeCnt = 1, .skeletonCnt = 1, .guardCnt = 1, .mageCnt = 1, .xieeheiqiuCnt = 1}));
    EXPECT_EQ(counters().class1MonsterKillCnt, 1);
    EXPECT_EQ(counters().class9MonsterKillCnt, 2);
    EXPECT_EQ(counters().monsterAllKillCnt, "5");
}

TEST_F(Achievements, OnlyTheFirstWinAfterOfflineEarningsCountsForEveryFightPaid) {
    base().fightCntForOffline = 37;
    // Three monsters in each of 37 paid fights make 111. The second win counts once and adds 3.
    for (const int expected : {111, 114}) {
        beat({{"银史莱姆王", 2}, {"银史莱姆王", 2}, {"银史莱姆王", 2}});
        EXPECT_EQ(tally().slimeCnt, expected);
        EXPECT_EQ(counters().class3MonsterKillCnt, expected);
        EXPECT_EQ(counters().monsterAllKillCnt, toText(expected));
    }
}

TEST_F(Achievements, TheKillTotalStaysExactPast32And64Bits) {
    // Two monsters times 2,000,000,000 fights is 4,000,000,000, already too much for 32 bits, and
    // the starting total is too much for 64.
    base().fightCntForOffline = 2'000'000'000;
    counters().monsterAllKillCnt = "99999999999999999999";
    beat({{"骷髅", 0}, {"骷髅", 0}});
    EXPECT_EQ(counters().monsterAllKillCnt, "100000000003999999999");
}

TEST_F(Achievements, ABonusWaitsUntilItsOwnPageIsViewed) {
    // Both counts are one short of their goals, 3,000,000 and 500,000, so the single fight below
    // completes both. In the labels, w stands for 10,000.
    tally().heixixueguiCnt = 2'999'999;
    tally().slimeCnt = 499'999;
    open("Achievement");
    EXPECT_EQ(text("Achievement.slime1Text"), "[史莱姆杀手1]:击杀史莱姆类怪物499,999/50w");
    EXPECT_EQ(control("Achievement.slime1Text").color, "");

    beat({{"黑吸血鬼", 6}, {"绿史莱姆", 0}});
    EXPECT_EQ(tally().slimeADD, 0);

    open("Achievement");
    EXPECT_EQ(text("Achievement.slime1Text"), "[史莱姆杀手1]:击杀史莱姆类怪物50w/50w");
    EXPECT_EQ(control("Achievement.slime1Text").color, "#FFFFFFFF");
    EXPECT_EQ(tally().slimeADD, 100);
    // The first page has been viewed, and the offer that depends on the second is still closed.
    EXPECT_FALSE(MTchoice::offerOf(2).open());

    showPage(2);
    EXPECT_TRUE(MTchoice::offerOf(2).open());
    EXPECT_EQ(text("Achievement.addSayText"), "最终生命加成:10*100%");
    EXPECT_TRUE(shown("Achievement.go2") && !shown("Achievement.go1"));
    EXPECT_TRUE(interactable("Achievement.bt1") && !interactable("Achievement.bt2"));
}

TEST_F(Achievements, ARowSaysHowFarItsGoalIsByWholeNumbersHoweverLargeTheTarget) {
    // The slime's goals of 50万, 500万 and 5000万, the first three rows of the first page.
    const auto standing = [&](int row) {
        return std::string(engine().scene()->find("Achievement.parentGo1")->readRow(row, "standing")->text.value());
    };
    // 250,000 kills are half of the first goal but 0.5% of the third, shown as 0%. Percentages are
    // cut off, not rounded, so 49,999,999 stays at 99%. A 32-bit float would turn that count into
    // 50,000,000 and call the goal reached.
    for (const auto& [kills, first, third] : {std::tuple(0, "0%", "0%"),
                                              {250'000, "50%", "0%"},
                                              {49'999'998, "已达成", "99%"},
                                              {49'999'999, "已达成", "99%"},
                                              {50'000'000, "已达成", "已达成"}}) {
        SCOPED_TRACE(kills);
        tally().slimeCnt = kills;
        open("Achievement");
        EXPECT_EQ(standing(0), first);
        EXPECT_EQ(standing(2), third);
    }

    // Reached while the page is open: its bonus comes when the page opens again.
    tally().slimeCnt = 49'999'999;
    open("Achievement");
    beat({{"绿史莱姆", 0}});
    // The frame renews the row's standing but does not grant the bonus, hence the third wording.
    frames(1);
    EXPECT_EQ(standing(2), "重开本页后生效");
    open("Achievement");
    EXPECT_EQ(standing(2), "已达成");
}

TEST_F(Achievements, EachGoalIsReachedAtItsThresholdAndSetsOnlyItsOwnBonus) {
    // `count` refers to the live counter, and `bonuses` is the whole tally expected, so a bonus
    // set in another field fails the comparison. Goals of one family replace each other's bonus:
    // at 100,000 deaths it is 5, and at 1,000,000 it is 50, not 55.
    const struct {
        int page;
        std::string row, label;
        Int64& count;
        int threshold;
        Tally bonuses;
    } goals[] = {
        {1, "bat2", "[蝙蝠杀手2]:击杀蝙蝠类怪物500w/500w", tally().batCnt, 5'000'000, {.batADD = 300}},
        {1, "mage3", "[法师杀手3]:击杀法师类怪物5000w/5000w", tally().mageCnt, 50'000'000, {.mageADD = 1000}},
        {2, "dieCnt1", "[我是小菜鸡]:死亡次数10w/10w", counters().dieCnt, 100'000, {.dieCntADD = 5}},
        {2, "dieCnt2", "[我是老菜鸡]:死亡次数100w/100w", counters().dieCnt, 1'000'000, {.dieCntADD = 50}},
        {2, "class8MonsterKillCnt", "[神圣猎人]:击杀神圣怪物500w/500w", counters().class8MonsterKillCnt, 5'000'000,
         Tally{.class8MonsterKillCntADD = 10}},
        {2, "huangxixueguiCnt", "[生生不息7]:击杀黄吸血鬼300w/300w", tally().huangxixueguiCnt, 3'000'000,
         Tally{.huangxixueguiCntADD = 10}},
        {3, "equiCnt1", "[宝石萌新]:获取宝石1w/1w", counters().equiCnt, 10'000, {.equiCntADD = 5}},
        {3, "equiCnt2", "[宝石大师]:获取宝石10w/10w", counters().equiCnt, 100'000, {.equiCntADD = 10}},
        {4, "class2MonsterKillCnt", "[精英猎人]:击杀精英怪物500w/500w", counters().class2MonsterKillCnt, 5'000'000,
         Tally{.class2MonsterKillCntADD = 6}},
    };
    for (const auto& goal : goals) {
        SCOPED_TRACE(goal.row);
        // This assigns into the same object, so the references in the table stay valid.
        tally() = {};
        goal.count = goal.threshold - 1;
        showPage(goal.page);
        EXPECT_NE(text("Achievement." + goal.row + "Text"), goal.label);

        ++goal.count;
        showPage(goal.page);
        EXPECT_EQ(text("Achievement." + goal.row + "Text"), goal.label);
        // Some counts are part of the tally itself. Clearing the count leaves only bonuses to
        // compare, and keeps it from completing goals in later rounds.
        goal.count = 0;
        EXPECT_EQ(tally(), goal.bonuses);
    }
    EXPECT_FALSE(player().isCompleteBlackVampireAchive);
}

TEST_F(Achievements, TheSummariesAddUpEveryGoalAndAnEarnedBonusIsNeverTakenBack) {
    const auto setCounts = [](Int64 count) {
        // Only the 64-bit counts are set; fields of other types, such as the kill total kept as
        // text, are passed over.
        const auto set = [count]<class F>(auto, F& field) {
            if constexpr (std::same_as<F, Int64>) field = count;
        };
        forEachField(tally(), set);
        forEachField(counters(), set);
    };
    const char* summaries[] = {"伤害加成:10000%", "最终生命加成:160*100%", "掉落加成:10%", "最终防御加成:95*100%"};
    // The first round passes every target. The second sets the counts to 0 and expects the same
    // summaries, which must then come from the stored bonuses.
    for (const int count : {60'000'000, 0}) {
        setCounts(count);
        for (int page = 1; page <= 4; ++page) {
            showPage(page);
            EXPECT_EQ(text("Achievement.addSayText"), summaries[page - 1]);
        }
    }
}

TEST_F(Achievements, TheStatisticsPanelShowsTheCountersAsOfItsLastOpening) {
    open("Statistics");
    // The values differ from each other, so a line that shows the wrong counter fails. The panel
    // was opened before, so it still shows 0 deaths.
    counters() = {1, "1234567", 3, 4, 5, "654321", 7, 8, 9, 10, 11, 12, 13, 14, 1'000'000};
    EXPECT_EQ(text("Statistics.dieCntText"), "死亡次数: 0");

    open("Statistics");
    // Three number styles meet here: damage shortened and rounded, 1234567 to 1,235A; the kill
    // total grouped by commas; the class counters as plain digits.
    const std::pair<std::string, const char*> lines[] = {
        {"adsCnt", "观看广告次数: 1"},
        {"toMonsterDmg", "对怪物造成伤害: 1,235A"},
        {"equiCnt", "获得装备数: 3"},
        {"dieCnt", "死亡次数: 4"},
        {"specialMonsterCnt", "发现特殊怪次数: 5"},
        {"monsterAllKillCnt", "怪物击杀总数: 654,321"},
        {"class1MonsterKillCnt", "普通怪物: 7"},
        {"class6MonsterKillCnt", "魔王怪物: 12"},
        {"class9MonsterKillCnt", "原初怪物: 1000000"},
    };
    for (const auto& [name, line] : lines) EXPECT_EQ(text("Statistics." + name + "Text"), line);
}

}  // namespace
}  // namespace yunjie::test
