#include "platform/Scene.h"
#include "progression/Achievement.h"
#include "progression/Kills.h"
#include "progression/Statistics.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

void wireAchievements(Scene& scene) {
    scene.addPanel({.name = "Achievement", .view = "progression/Achievements", .parent = "Hero"});
    const auto pages = scene.add<Achievement>("Achievement").startsWith("Achievement", Renew::atEachOpening);
    EXPOSE(pages, refreshAchevementPanel1, refreshAchevementPanel2, refreshAchevementPanel3, refreshAchevementPanel4,
           addSayText, reachedText, go1, go2, go3, go4, bt1, bt2, bt3, bt4, parentGo1, parentGo2, parentGo3, parentGo4);

    const auto nameRows = [&](const std::vector<Goal>& goals, auto& rows) {
        for (std::size_t row = 0; row < goals.size(); ++row) pages.control(goals[row].id + "Text", rows.at(row).text);
    };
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
    for (std::size_t rank = 0; rank < classPictures.size(); ++rank) {
        lines.control(fmt::format("class{}MonsterKillCntText", rank + 1), lines->classKillTexts[rank]);
        lines.readout(fmt::format("class{}Picture", rank + 1),
                      [rank] { return Picture{fmt::format("monsters/{}", classPictures[rank])}; });
    }
}

}  // namespace

void wireGrowth(Scene& scene) {
    wireAchievements(scene);
    wireStatistics(scene);
}

}  // namespace yunjie
