/*
 * Registers the screens of the hero's progress with a Scene: rebirth, achievements, statistics,
 * stars, the endless domain, the weekday boss, sign-in and digging. Each wire function declares
 * its panels, adds the components behind them and attaches names for texts, controls and actions.
 * Readouts compute their value when called, while redrawsOn names the method that redraws a
 * component's own labels for a panel. Where a panel is given an object of a component, the
 * component has to be added first and must not move afterwards.
 */
#include "combat/Blows.h"
#include "combat/Fight.h"
#include "combat/Maps.h"
#include "core/Const.h"
#include "core/Gates.h"
#include "platform/engine/Scene.h"
#include "progression/Achievement.h"
#include "progression/DigStone.h"
#include "progression/EndlessMagicDomain.h"
#include "progression/FloorMonsters.h"
#include "progression/FloorRecords.h"
#include "progression/Kills.h"
#include "progression/Reincarnation.h"
#include "progression/SevenStar.h"
#include "progression/SevenStarPanel.h"
#include "progression/Sign.h"
#include "progression/StarSets.h"
#include "progression/Statistics.h"
#include "progression/WorldBoss.h"
#include "scene/Scenes.h"

namespace yunjie {

namespace {

std::string grandRequirementText() {
    // The number shown is the requirement, and only its color depends on the player. At level 120
    // with 150 needed, 150 appears in red; from level 150 on it is green, since meeting the
    // requirement exactly is enough.
    const auto colored = [](Int64 has, Int64 needs) {
        return fmt::format("<color={}>{}</color>", has >= needs ? "green" : "red", needs);
    };
    const Data::PlayerData& base = player().playerData;
    const auto needs = Reincarnation::grandRequirement();
    return fmt::format("需要{}级，且已转生{}次", colored(base.level, needs.level),
                       colored(base.reincarnationCnt, needs.rebirths));
}

}  // namespace

void wireRebirth(Scene& scene) {
    // A rebirth returns to the fight, which would show the old life until its pause is over.
    const auto goHome = [&scene] {
        // The record is taken up before the home screen is called, so the fight already has the
        // new life when it comes into view. The reference to the scene is kept in this callback,
        // so the scene has to outlive the component.
        Fight::single->takeUpRecord();
        scene.call("Panels.home");
    };
    const auto rebirth = scene.add<Reincarnation>("Reincarnation", goHome).shownOn("Reincarnation");
    EXPOSE(rebirth, check, refreshrReincarnationPanel, transmigration, daMengQianQiu, GOCheck, GORein,
           reincarnationLvText, ExpRateText, DmgRateText, injuryFreeRateText, hitRateText, lossLvText,
           inheritedAttribute, ExpRateAllText, DmgRateAllText, injuryFreeRateAllText, hitRateAllText, levelSlider,
           reincarnationButton);
    rebirth.redrawsOn("Reincarnation", &Reincarnation::refreshrReincarnationPanel);
    // The panel is its own root.
    rebirth.control("GO1", rebirth->GORein);

    // The readouts below keep this reference after the function has returned. They follow a
    // rebirth only because the record is changed in place; putting another object in its stead
    // would leave them with the old one.
    const Data::PlayerSaveData& save = player();
    rebirth.readout("rebirths", [&save] { return fmt::format("当前{}转", save.playerData.reincarnationCnt); });
    rebirth.readout("level", [&save] { return fmt::format("{}级", save.playerData.level); });
    rebirth.readout("freePoints", [&save] { return toText(save.playerData.pointLeft); });
    rebirth.readout("carriedPercent", [] { return toText(Reincarnation::carriedPercent()); });
    rebirth.readout("grandRebirths", [&save] { return fmt::format("已完成{}次", save.daMengCiShu); });
    rebirth.readout("grandRequirement", grandRequirementText);
    rebirth.words("losses",
                  "全部金币和剩余点数\n普通装备，锁定的也不例外\n买来的攻击、防御、法力、生命\n回到本塔难度{}、{}层",
                  MTchoice::firstPlace, Const::numeral(MTchoice::firstPlace));

    // The panel and the dialog below hang on two objects of the same component, GORein for the
    // rebirth page and GOCheck for the points left over, so the component's own code decides which
    // of them is open.
    scene.addPanel(
        {.name = "Reincarnation", .view = "progression/Rebirth", .parent = "Hero", .object = &rebirth->GORein});
    scene.addPanel({.name = "PointsLeft",
                    .view = "progression/PointsLeft",
                    .kind = Panel::Kind::dialog,
                    .parent = "Hero",
                    .object = &rebirth->GOCheck});
}

void wireAchievements(Scene& scene) {
    scene.addPanel({.name = "Achievement", .view = "progression/Achievements", .parent = "Hero"});
    const auto pages = scene.add<Achievement>("Achievement").startsWith("Achievement", Renew::atEachOpening);
    EXPOSE(pages, refreshAchevementPanel1, refreshAchevementPanel2, refreshAchevementPanel3, refreshAchevementPanel4,
           addSayText, reachedText, go1, go2, go3, go4, bt1, bt2, bt3, bt4, parentGo1, parentGo2, parentGo3, parentGo4);
    pages.redrawsOn("Achievement", &Achievement::showProgress);

    const auto nameRows = [&](const std::vector<Goal>& goals, auto& rows) {
        // Names the rows after the goals and not after their position: the goal at index 0 gives
        // its id, followed by "Text", to the first row. The order of a goal list must therefore
        // match the rows of its page, and at() refuses a goal that has no row.
        for (std::size_t row = 0; row < goals.size(); ++row) pages.control(goals[row].id + "Text", rows.at(row).text);
    };
    // Fixes which goals belong to which page: damage on the first, HP on the second, drops on the
    // third and defence on the fourth. Swapping two calls would put the names on the wrong rows.
    nameRows(damageGoals(), pages->parentGo1);
    nameRows(hpGoals(), pages->parentGo2);
    nameRows(dropGoals(), pages->parentGo3);
    nameRows(defenceGoals(), pages->parentGo4);
}

void wireStatistics(Scene& scene) {
    scene.addPanel({.name = "Statistics", .view = "progression/Statistics", .parent = "More"});
    const auto lines = scene.add<Statistics>("Statistics").startsWith("Statistics", Renew::atEachOpening);
    EXPOSE(lines, refreshStatisticsPanel, adsCntText, toMonsterDmgText, equiCntText, dieCntText, specialMonsterCntText,
           monsterAllKillCntText);
    lines.redrawsOn("Statistics", &Statistics::refreshStatisticsPanel);
    lines.count("classes", classPictures.size());
    // The rank is an index from 0, and the names count from 1, so "class1Picture" shows
    // classPictures[0]. classKillTexts needs a label for each picture, because both are read with
    // the same index.
    for (std::size_t rank = 0; rank < classPictures.size(); ++rank) {
        lines.control(fmt::format("class{}MonsterKillCntText", rank + 1), lines->classKillTexts[rank]);
        lines.readout(fmt::format("class{}Picture", rank + 1),
                      [rank] { return Picture{fmt::format("monsters/{}", classPictures[rank])}; });
    }
}

namespace {

/// "<name>1" is the readout for set 1, "<name>2" that for set 2.
template <class T>
void readoutPerSet(const Wiring<T>& wiring, std::string_view name, auto compute) {
    // The set is an index from 0, so set 0 becomes "levelText1" for the name "levelText". The
    // function is copied into each readout and gets the index, not the number in the name.
    for (std::size_t set = 0; set < starSets.size(); ++set) {
        wiring.readout(fmt::format("{}{}", name, set + 1), [compute, set] { return compute(set); });
    }
}

void wireStarChoice(Scene& scene) {
    const auto stars = scene.add<SevenStar>("SevenStar").shownOn("SevenStar");
    EXPOSE(stars, choiceSevenStarScene, choiceSevenStar2Scene, sevenStar01, sevenStar02, seven2Star01, seven2Star02,
           seven2StarOpen, go8);
    stars.count("stars", starCount);
    for (int star = 1; star <= starCount; ++star) {
        // The first set has no number in its action names: star 3 is "choiceSevenStar3" for set 0
        // and "choiceSeven2Star3" for set 1. Both actions go through pick, and their offers
        // through pickOffer, so the two sets follow the same rules.
        for (const std::size_t set : {0, 1}) {
            stars.action(
                fmt::format("choiceSeven{}Star{}", set == 0 ? "" : "2", star),
                [stars, set, star] { stars->pick(set, star); },
                [set, star] { return SevenStar::pickOffer(set, star); });
        }
        stars.readout(fmt::format("name{}", star), [star] { return starName(star); });
        stars.readout(fmt::format("summary{}", star), [star] { return starSummary(star); });
    }

    stars.readout("conditions", [] {
        // The clause about the extra qualification disappears once the record says that the player
        // has it; the rebirths for both sets are named in either case.
        return fmt::format("转生{}次后开启第一七星，第二七星需要转生{}次{}。", starSets[0].gate.rebirths,
                           starSets[1].gate.rebirths,
                           player().sevenStar2Have ? "" : "，还需要一份无法在游戏中获得的资格");
    });
    readoutPerSet(stars, "icon", [](std::size_t set) {
        // A set without a chosen star gets the general picture, because star() has no meaning
        // until hasStar() is true. The state text below makes the same check.
        return Picture{starSets[set].hasStar() ? fmt::format("star{}", starSets[set].star()) : "sevenStar"};
    });
    readoutPerSet(stars, "state", [](std::size_t set) {
        const StarSet& own = starSets[set];
        return fmt::format("{} · {}级", own.hasStar() ? starName(own.star()) : "尚未选星", own.level());
    });
}

// Returns the handle because wireSevenStar needs it to refresh the second panel when that one
// opens.
Wiring<SevenStarPanel> wireStarLevels(Scene& scene) {
    const auto levels = scene.add<SevenStarPanel>("SevenStarPanel").startsWith("StarLevel1");
    EXPOSE(levels, refreshPanel1, refreshPanel2, upNeed, upNeed2, iHave, iHave2, upSelf1, upSelf2, reSetSevenStar,
           reSetSevenStar2, self, self2, need, need2, have, have2, reSet, reSet2, GO);
    levels.words("pickTerms", "选一颗星。以后改选要花{}钻石，等级会保留。", SevenStarPanel::resetPrice);
    levels.words("sources", "星石和星晶来自挖矿与每日首领，{}级起才用到星晶。", SevenStarPanel::firstLevelWithCrystals);
    levels.words("secondSetTerms", "你拥有第二七星的资格，{}转起可以再选一颗星。", starSets[1].gate.rebirths);
    // One component serves both level panels, so each panel names its own method for redrawing
    // what the player has.
    levels.redrawsOn("StarLevel1", &SevenStarPanel::iHave);
    levels.redrawsOn("StarLevel2", &SevenStarPanel::iHave2);
    readoutPerSet(levels, "levelText",
                  [](std::size_t set) { return fmt::format("{}/{}", starSets[set].level(), highestStarLevel); });
    readoutPerSet(levels, "levelSlider", [](std::size_t set) {
        // A gauge is built anew on each call from the level of the set, so no slider has to be
        // kept up to date.
        Slider gauge;
        gauge.show(starSets[set].level(), highestStarLevel);
        return gauge;
    });
    return levels;
}

}  // namespace

void wireSevenStar(Scene& scene) {
    wireStarChoice(scene);
    // The component starts with the StarLevel1 panel although it also serves StarLevel2, which is
    // why that second screen gets its own opening callback further down.
    const auto levels = wireStarLevels(scene);

    scene.addPanel({.name = "SevenStar", .view = "progression/SevenStar", .parent = "Hero"});
    // The name serves twice, as the panel's name and as the last part of its view's path, so
    // renaming a screen also changes which view it asks for. The object is passed by reference
    // because the panel keeps its address.
    const auto addScreen = [&](const std::string& name, Panel::Kind kind, Object& object,
                               std::function<void()> opened = {}) {
        scene.addPanel({.name = name,
                        .view = "progression/" + name,
                        .kind = kind,
                        .parent = "SevenStar",
                        .object = &object,
                        .opened = std::move(opened)});
    };
    using enum Panel::Kind;
    // Read only after wireStarChoice has added the SevenStar component, whose objects the screens
    // below are tied to.
    SevenStar& stars = *SevenStar::single;
    addScreen("StarChoice1", page, stars.sevenStar01);
    addScreen("StarChoice2", page, stars.seven2Star01);
    addScreen("StarLevel1", page, stars.sevenStar02);
    // Opening the second level screen calls refreshPanel2. The handle is captured by copy, since
    // the local variable is gone by the time a player opens the screen.
    addScreen("StarLevel2", page, stars.seven2Star02, [levels] { levels->refreshPanel2(); });
    addScreen("StarsLocked", dialog, stars.go8);
    addScreen("SecondStarsLocked", dialog, stars.seven2StarOpen);
}

void wireEndlessDomain(Scene& scene) {
    // The way in says what the domain's own button would.
    const auto entry = [] { return Offer{.lock = EndlessMagicDomain::initEndlessOffer().lock}; };
    scene.addPanel(
        {.name = "EndlessMagicDomain", .view = "progression/EndlessDomain", .parent = "Challenges", .offer = entry});
    const auto domain = scene.add<EndlessMagicDomain>("EndlessMagicDomain").startsWith("EndlessMagicDomain");
    EXPOSE(domain, initEndless, stopForce, fightText, scrollbar, extText, currentLvText, nameText, playText,
           playerHPText, monsterHPText, playerHPSlider, monsterHPSlider, monsterNameText, ADText, DefText, APText,
           attackIntervalText, injuryFreeRateText, dodgeRateText, brokenInjuryFreeRateText, hitRateText,
           criticalRateText, criticalDamageText, monsterImage, playerDown, monsterDown);

    domain.readout("running", [domain] { return Object{domain->enabled()}; });
    domain.readout("heroName", heroName);
    domain.readout("prizes", EndlessMagicDomain::floorPrizes);
    domain.readout("swingsLeft", [domain] {
        // The counter is subtracted only during a fight, because cnt may still hold the swings of
        // the last one. With a limit of 20 and 3 swings made the text says 17, and between fights
        // it gives the full 20.
        const int swings = EndlessMagicDomain::swingLimit - (domain->fighting ? domain->cnt : 0);
        return fmt::format("怪物再出手{}次即告失败", swings);
    });
    domain.words("onlyTwo", "无尽魔域只在迷惘与罪域开启，{}座塔各记各的层数。回到战斗页切换地图后再来。",
                 Const::counted(towersWithADomain));
    domain.readout("blurb", [domain]() -> std::string {
        if (!domain->enabled()) return "一层一敌，赢取无尽币与宝箱";
        return fmt::format("正在挑战第{}层", FloorRecords::of(player().curMT));
    });
}

namespace {

std::string prizeLine(std::string_view outcome, const BossPrize& prize) {
    const std::string words = prize.words();
    // Cuts the commas at the end of the prize words: for "a,b," the last other character is at
    // index 2, so three characters are kept. If there are no words, or nothing but commas, the
    // search yields npos, adding 1 wraps it to 0, and the result is empty.
    return fmt::format("{}：{}", outcome, words.substr(0, words.find_last_not_of(',') + 1));
}

}  // namespace

void wireWeekdayBoss(Scene& scene) {
    scene.addPanel({.name = "WorldBoss",
                    .view = "progression/WeekdayBoss",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->skyGo,
                    .gate = "LimitRecCnt.sky"});
    const auto daily = scene.add<WorldBoss>("WorldBoss").startsWith("WorldBoss", Renew::onANewDay);
    EXPOSE(daily, refreshPanel, fight, fightBt, fightText, beaten);
    daily.words("blurb", "四象与看守者轮流镇守，{}", DailyLimit::onceADay);
    daily.count("bosses", daily->bossTexts.size());
    // Texts, day buttons and day names share one index, so the three have to be in the same order
    // of days; the registered names count from 1.
    for (std::size_t index = 0; index < daily->bossTexts.size(); ++index) {
        daily.control(fmt::format("boss{}Text", index + 1), daily->bossTexts[index]);
        daily.control(fmt::format("bt{}", index + 1), daily->dayButtons[index]);
        daily.words(fmt::format("day{}", index + 1), "{}", WeekdayBoss::days.at(index));
    }

    daily.readout("heroName", heroName);
    // This and the readouts below ask daily->boss at each call instead of copying it here, so they
    // follow the component when it changes to the boss of another day.
    daily.readout("bossName", [daily] { return daily->boss.name(); });
    daily.readout("bossImage", [daily] { return Picture{fmt::format("monsters/weekday{}", daily->boss.index + 1)}; });
    daily.readout("threshold", [daily] { return fmt::format("首领血量:{}", daily->boss.terms().threshold); });
    // Stands next to the threshold so that the player can compare the two before using up the
    // day's fight.
    daily.readout("forecast", [daily] { return fmt::format("你的一击:{}", daily->boss.damageTaken()); });
    daily.readout("success", [daily] { return prizeLine("成功", daily->boss.terms().success); });
    daily.readout("failure", [daily] { return prizeLine("失败", daily->boss.terms().failure); });
    daily.readout("fought", [] { return Object{WorldBoss::limit.usedToday()}; });
}

void wireSignIn(Scene& scene) {
    scene.addPanel({.name = "Sign", .view = "progression/SignIn", .parent = "More"});
    const auto sign = scene.add<Sign>("Sign").startsWith("Sign", Renew::onANewDay);
    EXPOSE(sign, OnSignClick);
    sign.words("title", "{}日签到", Const::numeral(Sign::days));
    sign.count("days", Sign::days);
    sign.words("terms", "每天可领钻石和{}点贡献。漏签不清零，签满{}天后从头开始。", Sign::contributionPerDay,
               Const::numeral(Sign::days));
    for (int index = 0; index < Sign::days; ++index) {
        sign.control(fmt::format("day{}Text", index + 1), sign->dayTexts[index]);
        // The toggles keep their numbers from 0 while the day names start at 1, so the first day
        // has "day1Text" but "toggles.0".
        sign.control(fmt::format("toggles.{}", index), sign->toggles[index]);
        // At most one day is due. With signNum at 3 and today not yet signed, only "due4" holds
        // true, and after signing none does until hasSigned() is false again.
        sign.readout(fmt::format("due{}", index + 1),
                     [sign, index] { return Object{index == sign->signNum && !sign->hasSigned()}; });
    }

    sign.readout("blurb", [] { return Sign::cycle.day.usedToday() ? "今日已签到" : "今日的钻石还没领取"; });
}

void wireDigging(Scene& scene) {
    scene.addPanel({.name = "DigStone", .view = "progression/Digging", .parent = "More"});
    const auto mine = scene.add<DigStone>("DigStone").startsWith("DigStone", Renew::onANewDay);
    EXPOSE(mine, digStone, refreshCnt, refreshPanel, sayText, seamRows);
    mine.words("terms", "不含加点。未超过{}时一无所获，也会用掉次数。", Const::spoken(DigStone::poorestSeam()));
    mine.redrawsOn("DigStone", &DigStone::showSeams);

    // Takes the digs already made and gives the text for the rest. Zero and negative remainders
    // share one text, so a lower daily allowance cannot produce a negative number.
    const auto digsLeft = [](int done) -> std::string {
        const Int64 left = DigStone::digsPerDay() - done;
        return left > 0 ? fmt::format("今日还能挖{}次", left) : "今日次数已用完";
    };
    // The stored count is valid only if the last dig was today; otherwise it is left over from an
    // earlier day and 0 is used. With 5 digs a day and an old count of 5, the text offers 5 again
    // and not none.
    mine.readout("blurb", [digsLeft] { return digsLeft(DigStone::digs.day.usedToday() ? DigStone::digs.count() : 0); });
    mine.readout("attributeSum", [] { return fmt::format("你的基础四维之和:{}", player().playerData.attributeSum()); });
}

}  // namespace yunjie
