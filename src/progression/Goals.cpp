/*
 * Builds the four achievement pages anew on each call, from the counters in the save at that
 * moment. Each goal carries its count, its threshold and a function that writes the reward, so
 * whoever holds the list can test and grant a goal without knowing which field it pays into. The
 * paying helper ties the reward's wording to the value granted, so the two cannot drift apart.
 */
#include "progression/Goals.h"

#include "core/MonsterData.h"
#include "progression/Kills.h"

namespace yunjie {
namespace {

using Tally = Data::AchieveMentData;

constexpr Int64 classKillTarget = 5'000'000;

// How each page words its bonus.
constexpr std::string_view moreDamage = "伤害+{}%", moreHp = "最终生命+{}倍", moreDrops = "掉落+{}%",
                           moreDefence = "最终防御+{}倍";

/// The goal, with setting `bonus` to `value` as its reward.
template <class Bonus>
Goal paying(Goal goal, std::string_view wording, Bonus Tally::*bonus, int value) {
    // The wording arrives as a parameter, so it cannot be checked as a compile-time format string
    // and needs fmt::runtime.
    goal.gives = fmt::format(fmt::runtime(wording), value);
    // Captures the member pointer, not the record, so the save is looked up when the grant runs.
    // It assigns rather than adds, so granting twice changes nothing.
    goal.grant = [bonus, value] { player().achieveMent.*bonus = static_cast<Bonus>(value); };
    return goal;
}

std::string monsterPicture(std::string_view id) { return fmt::format("monsters/{}", id); }

// The rank counts from 0: hunt(7) reads the kills of class 8.
Goal hunt(std::size_t rank) {
    return {fmt::format("class{}MonsterKillCnt", rank + 1),
            fmt::format("[{0}猎人]:击杀{0}怪物", monsterClassNames[rank]), monsterPicture(classPictures[rank]),
            player().statistics.*classKillCounters[rank], classKillTarget};
}

Goal openingTower2(Goal goal) {
    goal.gives += "，开启葬地";
    // The old grant is copied into the lambda before goal.grant is replaced, so the bonus is still
    // paid along with the new flag.
    goal.grant = [grantBonus = goal.grant] {
        grantBonus();
        player().isCompleteBlackVampireAchive = true;
    };
    return goal;
}

}  // namespace

std::vector<Goal> damageGoals() {
    constexpr std::pair<int, int> tiers[] = {{500'000, 100}, {5'000'000, 300}, {50'000'000, 1000}};
    std::vector<Goal> goals;
    for (const auto& family : commonFamilies) {
        for (int tier = 1; const auto& [kills, percent] : tiers) {
            // Three rows share one bonus field. For slime, the rows slime1, slime2 and slime3 set
            // it to 100, 300 and 1000, the later value replacing the earlier.
            const Goal goal{fmt::format("{}{}", family.id, tier),
                            fmt::format("[{0}杀手{1}]:击杀{0}类怪物", family.title, tier),
                            monsterPicture(family.picture), player().achieveMent.*family.kills, kills};
            goals.push_back(paying(goal, moreDamage, family.bonus, percent));
            ++tier;
        }
    }
    return goals;
}

std::vector<Goal> hpGoals() {
    const Int64 deaths = player().statistics.dieCnt;
    std::vector<Goal> goals{
        paying({"dieCnt1", "[我是小菜鸡]:死亡次数", "icons/soul", deaths, 100'000}, moreHp, &Tally::dieCntADD, 5),
        paying({"dieCnt2", "[我是老菜鸡]:死亡次数", "icons/soul", deaths, 1'000'000}, moreHp, &Tally::dieCntADD, 50),
        paying(hunt(7), moreHp, &Tally::class8MonsterKillCntADD, 10),
        paying(hunt(8), moreHp, &Tally::class9MonsterKillCntADD, 10),
    };
    for (int number = 1; const auto& family : sinFamilies) {
        // The number in the title follows the row order of sinFamilies, while the id is the
        // family's own, with no number added.
        const Goal goal = paying({std::string(family.id), fmt::format("[生生不息{}]:击杀{}", number++, family.title),
                                  monsterPicture(family.picture), player().achieveMent.*family.kills, sinKillTarget},
                                 moreHp, family.bonus, 10);
        // The family is recognised by its counter, so the rows can be reordered without moving the
        // extra reward.
        goals.push_back(family.kills == &Tally::heixixueguiCnt ? openingTower2(goal) : goal);
    }
    return goals;
}

std::vector<Goal> dropGoals() {
    const Int64 drops = player().statistics.equiCnt;
    return {
        paying({"equiCnt1", "[宝石萌新]:获取宝石", "icons/gem0", drops, 10'000}, moreDrops, &Tally::equiCntADD, 5),
        paying({"equiCnt2", "[宝石大师]:获取宝石", "icons/sinGem0", drops, 100'000}, moreDrops, &Tally::equiCntADD, 10),
    };
}

// Classes 1 to 7 stand here, each with a bonus field of its own; the hunts for classes 8 and 9 are
// on the HP page.
std::vector<Goal> defenceGoals() {
    return {
        paying(hunt(0), moreDefence, &Tally::class1MonsterKillCntADD, 5),
        paying(hunt(1), moreDefence, &Tally::class2MonsterKillCntADD, 6),
        paying(hunt(2), moreDefence, &Tally::class3MonsterKillCntADD, 7),
        paying(hunt(3), moreDefence, &Tally::class4MonsterKillCntADD, 8),
        paying(hunt(4), moreDefence, &Tally::class5MonsterKillCntADD, 9),
        paying(hunt(5), moreDefence, &Tally::class6MonsterKillCntADD, 10),
        paying(hunt(6), moreDefence, &Tally::class7MonsterKillCntADD, 50),
    };
}

}  // namespace yunjie
