/*
 * Connects the star choice pages and the star level pages to the names that the window uses.
 * wireChoice and wireLevels each add one component and bind its actions, texts and readouts, many
 * of them once per star set. Sets count from 0 in the code and from 1 in the bound names, so set 0
 * answers to "lock1". wireSevenStar calls both before it adds the screens, because the screens
 * take their objects from SevenStar and one of them calls back into the level component.
 */
#include "platform/Scene.h"
#include "progression/SevenStar.h"
#include "progression/SevenStarPanel.h"
#include "progression/StarSets.h"
#include "scene/Locks.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

// lockLabel takes the condition that must hold and the words for when it does not. Set 0 passes
// the first test by itself, while a later set also needs sevenStar2Have. The rebirth gate comes
// second in the list and is read from the set's own entry in starSets.
Label lockOfSet(std::size_t set) {
    const Gate& gate = starSets[set].gate;
    return firstLock({lockLabel(set == 0 || player().sevenStar2Have, "所需资格无法在游戏中获得"),
                      lockLabel(gate.open(), fmt::format("{}转后开启", gate.rebirths))});
}

/// "<name>1" is the readout for set 1, "<name>2" that for set 2.
template <class T>
void readoutPerSet(const Wiring<T>& wiring, std::string_view name, auto compute) {
    for (std::size_t set = 0; set < starSets.size(); ++set) {
        // The index and the callable are captured by value, since the readout is called long after
        // the loop and its locals are gone.
        wiring.readout(fmt::format("{}{}", name, set + 1), [compute, set] { return compute(set); });
    }
}

void wireChoice(Scene& scene) {
    const auto stars = scene.add<SevenStar>("SevenStar").shownOn("SevenStar");
    EXPOSE(stars, choiceSevenStarScene, choiceSevenStar2Scene, sevenStar01, sevenStar02, seven2Star01, seven2Star02,
           seven2StarOpen, go8);
    for (int star = 1; star <= starCount; ++star) {
        // The two action names differ by one character but reach different sets: for star 3,
        // "choiceSevenStar3" calls pick(0, 3) and "choiceSeven2Star3" calls pick(1, 3).
        stars.action(fmt::format("choiceSevenStar{}", star), [stars, star] { stars->pick(0, star); });
        stars.action(fmt::format("choiceSeven2Star{}", star), [stars, star] { stars->pick(1, star); });
        stars.readout(fmt::format("name{}", star), [star] { return starName(star); });
        stars.readout(fmt::format("summary{}", star), [star] { return starSummary(star); });
        // The set number is appended to a name that already holds the star, so star 3 gives
        // "star3TakenFrom1" and "star3TakenFrom2". The set passed in is the one that wants to
        // choose; the test looks at the other one.
        readoutPerSet(stars, fmt::format("star{}TakenFrom", star), [star](std::size_t set) {
            return lockLabel(!SevenStar::otherSetHolds(set, star), "另一组已选");
        });
    }

    // Both rebirth counts come from the gates in starSets, so the sentence follows the real
    // conditions. The clause about the qualification is added only while the player lacks it.
    stars.readout("conditions", [] {
        return fmt::format("转生{}次后开启第一七星，第二七星需要转生{}次{}。", starSets[0].gate.rebirths,
                           starSets[1].gate.rebirths,
                           player().sevenStar2Have ? "" : "，还需要一份无法在游戏中获得的资格");
    });
    readoutPerSet(stars, "lock", lockOfSet);
    // hasStar() is tested before star() is used in a picture name, so a set without a star falls
    // back to the plain "sevenStar" picture.
    readoutPerSet(stars, "icon", [](std::size_t set) {
        return starSets[set].hasStar() ? fmt::format("star{}", starSets[set].star()) : "sevenStar";
    });
    // The level is shown even when no star is chosen, because it belongs to the set and not to the
    // star.
    readoutPerSet(stars, "state", [](std::size_t set) {
        const StarSet& own = starSets[set];
        return fmt::format("{} · {}级", own.hasStar() ? starName(own.star()) : "尚未选星", own.level());
    });
}

Wiring<SevenStarPanel> wireLevels(Scene& scene) {
    const auto levels = scene.add<SevenStarPanel>("SevenStarPanel").startsWith("StarLevel1");
    EXPOSE(levels, refreshPanel1, refreshPanel2, upNeed, upNeed2, iHave, iHave2, upSelf1, upSelf2, reSetSevenStar,
           reSetSevenStar2, self, self2, need, need2, have, have2, reSet, reSet2, GO);
    // Prices and thresholds are filled in from the panel's own values rather than typed into the
    // sentences, so a changed rule carries over to the wording.
    levels.words("pickTerms", "选一颗星。以后改选要花{}钻石，等级会保留。", SevenStarPanel::resetPrice);
    levels.words("pickWarning", "再点一次选定\n以后改选要花{}钻石", SevenStarPanel::resetPrice);
    levels.words("resetWarning", "花费{}钻石，放弃这颗星", SevenStarPanel::resetPrice);
    levels.words("sources", "星石和星晶来自挖矿与每日首领，{}级起才用到星晶。", SevenStarPanel::firstLevelWithCrystals);
    levels.words("secondSetTerms", "你拥有第二七星的资格，{}转起可以再选一颗星。", starSets[1].gate.rebirths);
    levels.redrawsOn("StarLevel1", &SevenStarPanel::iHave);
    levels.redrawsOn("StarLevel2", &SevenStarPanel::iHave2);
    levels.readout("resetButton", [] { return Button{SevenStarPanel::canReset()}; });
    readoutPerSet(levels, "upButton", [](std::size_t set) { return Button{SevenStarPanel::canUpgrade(set)}; });
    readoutPerSet(levels, "levelText",
                  [](std::size_t set) { return fmt::format("{}/{}", starSets[set].level(), highestStarLevel); });
    // Builds a new gauge on each call from the same two numbers as the level text, so the bar and
    // the text cannot disagree.
    readoutPerSet(levels, "levelSlider", [](std::size_t set) {
        Slider gauge;
        gauge.show(starSets[set].level(), highestStarLevel);
        return gauge;
    });
    return levels;
}

}  // namespace

void wireSevenStar(Scene& scene) {
    // Must come before SevenStar::single is dereferenced below, as this call adds that component.
    wireChoice(scene);
    const auto levels = wireLevels(scene);

    scene.addPanel({.name = "SevenStar", .view = "progression/SevenStar", .parent = "Hero"});
    // The view path is derived from the name: "StarLevel1" uses "progression/StarLevel1". The
    // object is kept by address, so pass a member of a component that lives as long as the panel,
    // not a local.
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
    SevenStar& stars = *SevenStar::single;
    addScreen("StarChoice1", page, stars.sevenStar01);
    addScreen("StarChoice2", page, stars.seven2Star01);
    addScreen("StarLevel1", page, stars.sevenStar02);
    // The level component is started with "StarLevel1", so the second page asks for its own
    // refresh each time it opens.
    addScreen("StarLevel2", page, stars.seven2Star02, [levels] { levels->refreshPanel2(); });
    addScreen("StarsLocked", dialog, stars.go8);
    addScreen("SecondStarsLocked", dialog, stars.seven2StarOpen);
}

}  // namespace yunjie
