/*
 * Connects four separate activities to the window: the endless domain, the weekday boss, the daily
 * sign-in and digging. Each function adds a panel and its component, exposes the component's
 * members and binds readouts that compute their text when called. The functions share no state
 * with each other, and wireTrials runs them in turn. Day limits are read from the activities'
 * static counters or from the component itself.
 */
#include "combat/Blows.h"
#include "core/Const.h"
#include "core/Gates.h"
#include "platform/Scene.h"
#include "progression/DigStone.h"
#include "progression/EndlessMagicDomain.h"
#include "progression/FloorRecords.h"
#include "progression/Sign.h"
#include "progression/WorldBoss.h"
#include "scene/Locks.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

// Only one notice is shown, and the order decides which. The restart from floor 1 concerns tower 0
// alone and comes before the daily decay, which lowers the records of both towers. With neither
// due, the general terms appear.
std::string entryTerms() {
    if (player().curMT == 0 && FloorRecords::restartIsDue())
        return fmt::format("已达{}转，从第1层重新开始", deepDomainRebirths);
    if (FloorRecords::decayIsDue()) {
        return fmt::format("今日首次进入，两塔的纪录各回落{}层", FloorRecords::dailyDecay());
    }
    return "以满血开始，过层时生命不会回满";
}

void wireEndlessDomain(Scene& scene) {
    scene.addPanel({.name = "EndlessMagicDomain", .view = "progression/EndlessDomain", .parent = "Challenges"});
    const auto domain = scene.add<EndlessMagicDomain>("EndlessMagicDomain").startsWith("EndlessMagicDomain");
    EXPOSE(domain, initEndless, stopForce, fightText, scrollbar, extText, currentLvText, nameText, playText,
           playerHPText, monsterHPText, playerHPSlider, monsterHPSlider, monsterNameText, ADText, DefText, APText,
           attackIntervalText, injuryFreeRateText, dodgeRateText, brokenInjuryFreeRateText, hitRateText,
           criticalRateText, criticalDamageText, monsterImage, playerDown, monsterDown);

    domain.readout("lock", [] { return lockLabel(currentDomain().has_value(), "仅限迷惘与罪域"); });
    domain.readout("running", [domain] { return Object{domain->enabled()}; });
    domain.readout("heroName", heroName);
    domain.readout("prizes", EndlessMagicDomain::floorPrizes);
    domain.readout("entryTerms", entryTerms);
    // cnt is subtracted only while a fight is on, so a count left from the last fight does not
    // lower the figure. With a limit of 30 and cnt at 12 it reads 18 during the fight and 30
    // outside it.
    domain.readout("swingsLeft", [domain] {
        const int swings = EndlessMagicDomain::swingLimit - (domain->fighting ? domain->cnt : 0);
        return fmt::format("怪物再出手{}次即告失败", swings);
    });
    // The return type is spelled out because one branch returns a literal and the other a
    // std::string, which a lambda cannot deduce together.
    domain.readout("blurb", [domain]() -> std::string {
        if (!domain->enabled()) return "一层一敌，赢取无尽币与宝箱";
        return fmt::format("正在挑战第{}层", FloorRecords::of(player().curMT));
    });
}

// Cuts trailing commas from the prize words. For "a,b,," the last other character is at index 2,
// so three characters remain: "a,b". If the words are empty or only commas, the search returns
// npos, adding 1 wraps to 0 and the result is empty.
std::string prizeLine(std::string_view outcome, const BossPrize& prize) {
    return fmt::format("{}：{}", outcome, prize.words.substr(0, prize.words.find_last_not_of(',') + 1));
}

void wireWeekdayBoss(Scene& scene) {
    scene.addPanel({.name = "WorldBoss",
                    .view = "progression/WeekdayBoss",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->skyGo,
                    .gate = "LimitRecCnt.sky"});
    const auto daily = scene.add<WorldBoss>("WorldBoss").startsWith("WorldBoss", Renew::onANewDay);
    EXPOSE(daily, refreshPanel, fight, fightBt, fightText, beaten);
    // One index serves both arrays and the bound is taken from bossTexts, so dayButtons must be at
    // least as long.
    for (std::size_t index = 0; index < daily->bossTexts.size(); ++index) {
        daily.control(fmt::format("boss{}Text", index + 1), daily->bossTexts[index]);
        daily.control(fmt::format("bt{}", index + 1), daily->dayButtons[index]);
    }

    daily.readout("heroName", heroName);
    daily.readout("bossName", [daily] { return daily->boss.name(); });
    // The boss is read through the component on each call, so picture, name and terms change
    // together when the boss does. Its index counts from 0, the pictures from 1.
    daily.readout("bossImage", [daily] { return Picture{fmt::format("monsters/weekday{}", daily->boss.index + 1)}; });
    daily.readout("threshold", [daily] { return fmt::format("首领血量:{}", daily->boss.terms().threshold); });
    daily.readout("forecast", [daily] { return fmt::format("你的一击:{}", daily->boss.damageTaken()); });
    daily.readout("success", [daily] { return prizeLine("成功", daily->boss.terms().success); });
    daily.readout("failure", [daily] { return prizeLine("失败", daily->boss.terms().failure); });
    daily.readout("fought", [] { return Object{WorldBoss::limit.usedToday()}; });
}

void wireSignIn(Scene& scene) {
    scene.addPanel({.name = "Sign", .view = "progression/SignIn", .parent = "More"});
    const auto sign = scene.add<Sign>("Sign").startsWith("Sign", Renew::onANewDay);
    EXPOSE(sign, OnSignClick);
    sign.words("terms", "每天可领钻石和{}点贡献。漏签不清零，签满{}天后从头开始。", Sign::contributionPerDay,
               Const::numeral(Sign::days));
    for (int index = 0; index < Sign::days; ++index) {
        // The two names count differently: index 0 gives "day1Text" but "toggles.0".
        sign.control(fmt::format("day{}Text", index + 1), sign->dayTexts[index]);
        sign.control(fmt::format("toggles.{}", index), sign->toggles[index]);
        // Marks the single day that can be signed now. With signNum at 2, index 2 matches and
        // "due3" is set; once today is signed no day is marked.
        sign.readout(fmt::format("due{}", index + 1),
                     [sign, index] { return Object{index == sign->signNum && !sign->hasSigned()}; });
    }

    sign.readout("signButton", [sign] {
        return sign->hasSigned() ? Button{.interactable = false, .text = "今日已签到"} : Button{.text = "签到"};
    });
    // Reads the static day record, while the button above asks the component.
    sign.readout("blurb", [] { return Sign::cycle.day.usedToday() ? "今日已签到" : "今日的钻石还没领取"; });
}

void wireDigging(Scene& scene) {
    scene.addPanel({.name = "DigStone", .view = "progression/Digging", .parent = "More"});
    const auto mine = scene.add<DigStone>("DigStone").startsWith("DigStone", Renew::onANewDay);
    EXPOSE(mine, digStone, refreshCnt, refreshPanel, sayText, seamRows);
    mine.words("terms", "不含加点。未超过{}时一无所获，也会用掉次数。", Const::spoken(DigStone::poorestSeam()));
    mine.redrawsOn("DigStone", &DigStone::showSeams);

    // Takes the number of digs already done. With 5 a day and 3 done, 2 are left; 0 or less counts
    // as used up.
    const auto digsLeft = [](int done) -> std::string {
        const Int64 left = DigStone::digsPerDay() - done;
        return left > 0 ? fmt::format("今日还能挖{}次", left) : "今日次数已用完";
    };
    mine.readout("digsLeft", [digsLeft] { return digsLeft(DigStone::digs.count()); });
    mine.readout("digButton", [] { return Button{DigStone::digs.count() < DigStone::digsPerDay()}; });
    // A count from an earlier day is not today's, so it is replaced by 0 unless the day record
    // says that digging took place today.
    mine.readout("blurb", [digsLeft] { return digsLeft(DigStone::digs.day.usedToday() ? DigStone::digs.count() : 0); });
    mine.readout("attributeSum", [] { return fmt::format("你的基础四维之和:{}", player().playerData.attributeSum()); });
}

}  // namespace

void wireTrials(Scene& scene) {
    wireEndlessDomain(scene);
    wireWeekdayBoss(scene);
    wireSignIn(scene);
    wireDigging(scene);
}

}  // namespace yunjie
