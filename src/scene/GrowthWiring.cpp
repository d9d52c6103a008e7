/*
 * Wires the pages on which the player's progress is kept: rebirth, achievements and statistics.
 * The rebirth page reads most of its lines straight from the saved record, and sends the player
 * back to the fight when a rebirth is done. The other two attach the rows of their components to
 * control names built from tables, so the order and length of those tables decide what each row
 * shows.
 */
#include "combat/Fight.h"
#include "platform/Scene.h"
#include "progression/Achievement.h"
#include "progression/Kills.h"
#include "progression/Reincarnation.h"
#include "progression/Statistics.h"
#include "scene/Locks.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

// Shows what is required, coloured by whether the player has it. If level 100 is needed, level 80
// gives a red 100, and level 100 already gives a green one, since reaching the number is enough.
std::string grandRequirementText() {
    const auto colored = [](Int64 has, Int64 needs) {
        return fmt::format("<color={}>{}</color>", has >= needs ? "green" : "red", needs);
    };
    const Data::PlayerData& base = player().playerData;
    // Asked at each call, so the text follows a requirement that changes between rebirths.
    const auto needs = Reincarnation::grandRequirement();
    return fmt::format("需要{}级，且已转生{}次", colored(base.level, needs.level),
                       colored(base.reincarnationCnt, needs.rebirths));
}

void wireRebirth(Scene& scene) {
    // A rebirth returns to the fight, which would show the old life until its pause is over.
    const auto goHome = [&scene] {
        // Comes before the change of panel, so that the fight already holds the new life when its
        // page appears.
        Fight::single->takeUpRecord();
        scene.call("Panels.home");
    };
    // goHome holds the scene by reference and is kept by a component of that same scene.
    const auto rebirth = scene.add<Reincarnation>("Reincarnation", goHome).shownOn("Reincarnation");
    EXPOSE(rebirth, check, refreshrReincarnationPanel, transmigration, daMengQianQiu, GOCheck, GORein,
           reincarnationLvText, ExpRateText, DmgRateText, injuryFreeRateText, hitRateText, lossLvText,
           inheritedAttribute, ExpRateAllText, DmgRateAllText, injuryFreeRateAllText, hitRateAllText, levelSlider,
           reincarnationButton);
    rebirth.redrawsOn("Reincarnation", &Reincarnation::refreshrReincarnationPanel);
    // The panel is its own root.
    rebirth.control("GO1", rebirth->GORein);

    // The readouts below capture the record that this reference leads to, not the local name, so
    // they stay valid after the function returns. They rely on player() naming the same record for
    // as long as the scene runs.
    const Data::PlayerSaveData& save = player();
    rebirth.readout("rebirths", [&save] { return fmt::format("当前{}转", save.playerData.reincarnationCnt); });
    rebirth.readout("level", [&save] { return fmt::format("{}级", save.playerData.level); });
    rebirth.readout("freePoints", [&save] { return toText(save.playerData.pointLeft); });
    rebirth.readout("carriedPercent", [] { return toText(Reincarnation::carriedPercent()); });
    rebirth.readout("grandRebirths", [&save] { return fmt::format("已完成{}次", save.daMengCiShu); });
    rebirth.readout("grandRequirement", grandRequirementText);
    // Uses the same requirement as the coloured text above, so the lock and the colours agree.
    rebirth.readout("grandLock",
                    [] { return lockLabel(Reincarnation::grandRequirement().met(), "等级或转生次数不足"); });

    scene.addPanel(
        {.name = "Reincarnation", .view = "progression/Rebirth", .parent = "Hero", .object = &rebirth->GORein});
    // A dialog of its own, though the component owns its object just as it owns that of the
    // rebirth page. It hangs below Hero, beside that page and not under it.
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

    // Ties row n of a page to goal n of its table and names the control after the goal's id. The
    // rows must already exist at this point: with fewer rows than goals, at() throws during wiring
    // and no text is tied to the wrong goal.
    const auto nameRows = [&](const std::vector<Goal>& goals, auto& rows) {
        for (std::size_t row = 0; row < goals.size(); ++row) pages.control(goals[row].id + "Text", rows.at(row).text);
    };
    // Each table must go with the page built for it. A swapped pair would put one kind of goal on
    // the other's page under valid names.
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
    // Ranks count from 0 in the tables and from 1 in the names: rank 0 becomes
    // class1MonsterKillCntText and class1Picture. classKillTexts needs an entry for each picture,
    // as its index is the same.
    for (std::size_t rank = 0; rank < classPictures.size(); ++rank) {
        lines.control(fmt::format("class{}MonsterKillCntText", rank + 1), lines->classKillTexts[rank]);
        // Copies rank, because the loop variable is gone by the time the readout is called.
        lines.readout(fmt::format("class{}Picture", rank + 1),
                      [rank] { return Picture{fmt::format("monsters/{}", classPictures[rank])}; });
    }
}

}  // namespace

void wireGrowth(Scene& scene) {
    wireRebirth(scene);
    wireAchievements(scene);
    wireStatistics(scene);
}

}  // namespace yunjie
