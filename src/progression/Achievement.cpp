/*
 * Credits kills to monster families and shows four pages of goals. A beaten team only raises
 * counters; opening a page fetches its goals anew, fills the rows and grants what is reached.
 * `showProgress` then redraws the counts of the page opened last, so a page must have been opened
 * before it is called.
 */
#include "progression/Achievement.h"

#include "core/Const.h"
#include "platform/engine/Tabs.h"
#include "platform/services/DebugLog.h"
#include "progression/Kills.h"

namespace yunjie {
namespace {

void credit(const auto& families, std::string_view monster, Int64 times) {
    for (const auto& family : families) {
        // `kills` points to the counter of the family. A monster found in several families counts
        // for each, and one listed twice in a family counts once.
        if (std::ranges::count(family.members, monster) > 0) player().achieveMent.*family.kills += times;
    }
}

/// The share of the goal that is done, in whole percents rounded down. Only a reached goal has all of it, however
/// close a large count comes.
Int64 percentDone(const Goal& goal) {
    if (goal.reached()) return 100;
    if (goal.count <= 0) return 0;
    // Above this, `count * 100` would overflow, so the threshold is divided instead. That rounds
    // the divisor down and may give a share that is too high, hence the cap of 99 below.
    constexpr Int64 exactUpTo = Int64::highest / 100;
    const Int64 share =
        goal.count <= exactUpTo ? goal.count * 100 / goal.threshold : goal.count / (goal.threshold / 100);
    return std::min<Int64>(share, 99);
}

// `row.reached` still tells how things stood when the page was opened, as this leaves it alone.
// That is how a goal reached since then is recognised.
void showCount(Achievement::Row& row, const Goal& goal) {
    // "w" is 万, ten thousand.
    const std::string target = fmt::format("{}w", goal.threshold / 10'000);
    row.text.text =
        fmt::format("{}{}/{}", goal.label, goal.reached() ? target : Const::convertData(goal.count), target);
    row.progress.show(goal.count, goal.threshold);
    // Its bonus is granted when the page opens.
    row.standing.text = row.reached.shown ? "已达成"
                        : goal.reached()  ? "重开本页后生效"
                                          : fmt::format("{}%", percentDone(goal));
}

void fill(Achievement::Row& row, const Goal& goal) {
    // Must come before `showCount`, which reads it.
    row.reached.shown = goal.reached();
    showCount(row, goal);
    if (goal.reached()) row.text.color = "#FFFFFFFF";
    row.gives.text = goal.gives;
    row.picture.name = goal.picture;
}

}  // namespace

void Achievement::calAchieveCnt(const std::vector<Data::Monster>& monsters) const {
    // With a multiplier of 3, two monsters of the same name add 6 to each of their families.
    const Int64 times = killMultiplier();
    for (const Data::Monster& monster : monsters) {
        credit(commonFamilies, monster.monsterData.name, times);
        credit(sinFamilies, monster.monsterData.name, times);
    }
}

void Achievement::refreshAchevementPanel1() {
    showPage(0, damageGoals, parentGo1);
    // Read after `showPage`, so that the sum can include what this opening has granted.
    addSayText.text = fmt::format("伤害加成:{}%", player().achieveMent.damageBonus());
}

void Achievement::refreshAchevementPanel2() {
    showPage(1, hpGoals, parentGo2);
    addSayText.text = fmt::format("最终生命加成:{}*100%", player().achieveMent.hpBonus(0));
}

void Achievement::refreshAchevementPanel3() {
    showPage(2, dropGoals, parentGo3);
    addSayText.text = fmt::format("掉落加成:{}%", player().achieveMent.equiCntADD);
}

void Achievement::refreshAchevementPanel4() {
    showPage(3, defenceGoals, parentGo4);
    addSayText.text = fmt::format("最终防御加成:{}*100%", player().achieveMent.defenceBonus(0));
}

void Achievement::showProgress() {
    // Rows and goals are paired by position, so a page's function must give its goals in the same
    // order each time.
    for (std::size_t index = 0; const Goal& goal : shownGoals()) showCount(shownRows[index++], goal);
}

void Achievement::showPage(std::size_t page, std::vector<Goal> (*goalsOfPage)(), std::span<Row> rows) {
    shownGoals = goalsOfPage;
    shownRows = rows;
    const std::vector<Goal> goals = shownGoals();
    chooseTab(page, {{go1, bt1}, {go2, bt2}, {go3, bt3}, {go4, bt4}});
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Goal& goal = goals.at(index);
        debugLog("设置size");
        fill(rows[index], goal);
        // Runs at every opening for each reached goal, not just at the first.
        if (goal.reached()) goal.grant();
    }
    reachedText.text = fmt::format("已达成{}/{}", std::ranges::count_if(goals, &Goal::reached), goals.size());
}

}  // namespace yunjie
