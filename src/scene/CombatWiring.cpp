/*
 * Wires the fight and what surrounds it: the arrows that change tower and floor, the stage with
 * its monsters, the choice of tower and the handbook. Rules that never change are written once as
 * words from the constants that define them, while anything that depends on the record is a
 * readout that looks at player() when it is called. Kills flow from Fight through countKills to
 * the achievements and the statistics.
 */
#include <algorithm>

#include "combat/AllMonsterData.h"
#include "combat/CalculateOfflineEarnings.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "combat/IllustratedHandbook.h"
#include "combat/Maps.h"
#include "combat/SpawnTable.h"
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/Towers.h"
#include "platform/engine/Scene.h"
#include "progression/Achievement.h"
#include "progression/Statistics.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

using enum Panel::Kind;

// Fight calls this with a team, and both counters receive the same one. The two components are
// looked up at the call and not during wiring, because combat is wired before they are added.
void countKills(const std::vector<Data::Monster>& team) {
    Achievement::single->calAchieveCnt(team);
    Statistics::single->calStaticCnt(team);
}

/// What the "(5倍)" after a difficulty's name stands for.
std::string multiplierLegend() {
    // Upper towers do not scale their monsters by difficulty, so a multiplier would mislead there.
    // Elsewhere the one argument fills both places: 5 gives "5倍：怪物的生命、攻击和防御是基础值的5倍".
    if (isUpperTower(player().curMT)) return "倍数对本塔的怪物无效，难度只增加怪物的数量";
    return fmt::format("{0}倍：怪物的生命、攻击和防御是基础值的{0}倍", difficultyMultiplier(player().stageRecord));
}

void wireFight(Scene& scene) {
    const auto team = scene.add<Monsters>("Monsters");
    EXPOSE(team, clearMonsters);
    // The explicit return type keeps this a reference. A plain lambda would return a copy of the
    // monsters at each call.
    team.rows(
        "onStage", [team]() -> const auto& { return team->onStage(); });

    const auto fight = scene.add<Fight>("Fight", countKills);
    EXPOSE(fight, ban, curMT, nameText, chenghaoText, fightText, levelMsg, mapMsg, progressMsg, playerHPText,
           playerExpText, playerHPSlider, playerExpSlider, scrollbar, playText);
    // The gauges are written before a frame's blows, so they never get to show the one that felled the player.
    fight.readout("fallenText", [fight] { return Label{"倒下了，稍作休整", fight->playerData.HP <= 0}; });
    fight.readout("multiplierLegend", multiplierLegend);
    // The tower's index is part of the picture's name, here and for the icon: tower 2 takes
    // scenery/arena2 and icons/tower2. A new tower needs both pictures.
    fight.readout("backdrop", [] { return Picture{fmt::format("scenery/arena{}", player().curMT)}; });
    fight.readout("towerIcon", [] { return Picture{fmt::format("icons/tower{}", player().curMT)}; });

    scene.add<CalculateOfflineEarnings>("CalculateOfflineEarnings");
}

void wireArrows(Scene& scene) {
    const auto maps = scene.add<Maps>("Maps");
    EXPOSE(maps, nextMap, beforeMap, nextProgress, beforeProgress, zs15);
    maps.words("notice", "迷惘{}层之上是魔王的领域，转生{}次后才能踏入。", Const::numeral(Maps::lastFreeArea),
               Maps::rebirthsForDeepAreas);
    scene.addPanel(
        {.name = "DeepAreasLocked", .view = "combat/DeepAreasLocked", .kind = dialog, .object = &maps->zs15});

    // The order of the tests decides the hint. The top floor wins, since nothing lies above it;
    // then the rebirths that are still missing; and only then whether the next floor has been
    // opened by a victory. An index outside the tower table makes at() throw.
    maps.readout("areaHint", [maps]() -> std::string {
        if (player().progressRecord >= towers.at(player().curMT).areas) return "已是顶层";
        if (maps->needsRebirths()) return fmt::format("再往上需要{}转", Maps::rebirthsForDeepAreas);
        return maps->hasNextProgress() ? "下一层已开启" : "获胜后开启下一层";
    });
}

void wireTowerChoice(Scene& scene) {
    const auto choice = scene.add<MTchoice>("MTchoice").shownOn("MTchoice");
    EXPOSE(choice, choice0, choice1, choice2, choice3, go, go1, go2);
    // The floor comes from the first tower's entry, so the notice follows the table when that
    // tower grows.
    choice.words("notice1", "在迷惘的最高难度「渊」战胜{}层的魔龙，才能进入罪域。", Const::numeral(towers[0].areas));
    choice.words("notice2", "在罪域{}层击杀{}只黑吸血鬼，再到成就的第二页查看，才能进入葬地。",
                 Const::numeral(MTchoice::areaOfBlackVampires()), Const::spoken(sinKillTarget));
    choice.words("notice3", "每次进入地星需要{}张雇佣券。在塔主之争中任职，每天都能领到。", MTchoice::tower3Vouchers);
    scene.addPanel({.name = "MTchoice", .view = "combat/TowerChoice", .object = &choice->panel});
    choice.count("towers", std::ssize(towers));

    // Indexed by tower. The first tower has no notice because it is not locked, and its null makes
    // the loop skip the dialog. A tower added to the table needs an entry here too, since the loop
    // runs over the table's length.
    Object* const notices[] = {nullptr, &choice->go, &choice->go1, &choice->go2};
    for (int tower = 0; tower < std::ssize(towers); ++tower) {
        choice.readout(fmt::format("current{}", tower), [tower] { return Object{player().curMT == tower}; });
        choice.readout(fmt::format("name{}", tower), [tower] { return towers[tower].name; });
        if (!notices[tower]) continue;
        // One name serves the panel and its view: tower 1 gives the panel Tower1Locked with the
        // view combat/Tower1Locked.
        const std::string name = fmt::format("Tower{}Locked", tower);
        scene.addPanel(
            {.name = name, .view = "combat/" + name, .kind = dialog, .parent = "MTchoice", .object = notices[tower]});
    }
}

void wireHandbook(Scene& scene) {
    scene.addPanel({.name = "IllustratedHandbook", .view = "combat/Handbook", .parent = "More"});
    const auto handbook = scene.add<IllustratedHandbook>("IllustratedHandbook").startsWith("IllustratedHandbook");
    EXPOSE(handbook, SeeMT01, SeeMT02, SeeMT03, SeeMT04, MT01Go, MT02Go, MT03Go, MT04Go, MT01Bt, MT02Bt, MT03Bt, MT04Bt,
           tujianGO, tujian1GO, tujian2GO, tujian3GO);

    const std::size_t kinds = IllustratedHandbook::kinds();
    // The handbook shows its numbers for one fixed difficulty, so the page has to say which.
    handbook.words("terms", "数值以难度{}为准", IllustratedHandbook::shownDifficulty);
    handbook.words("blurb", "{}座魔塔里的{}种怪物", Const::numeral(towers.size()), kinds);
}

}  // namespace

void wireCombat(Scene& scene) {
    wireArrows(scene);
    wireFight(scene);
    wireTowerChoice(scene);
    wireHandbook(scene);
}

}  // namespace yunjie
