/*
 * Connects the shared world boss page to the World component: its controls, its terms, and
 * readouts that compare the fight's values with the saved ones.
 */
#include "combat/Blows.h"
#include "core/Gates.h"
#include "online/World.h"
#include "platform/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

// bandFor returns nothing once the attribute sum is too high for a reward, so the optional is
// tested before its limits are read.
std::string prospect() {
    const auto band = World::bandFor(player().playerData.attributeSum());
    if (!band) return fmt::format("四维总和已达{}，不再有四维奖励", World::rewardedBelow);
    return fmt::format("打完可得四维各{}～{}点，转生后保留", band->least, band->most);
}

}  // namespace

void wireWorldBoss(Scene& scene) {
    scene.addPanel({.name = "World",
                    .view = "online/WorldBoss",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->worldGo,
                    .gate = "LimitRecCnt.world"});
    const auto world = scene.add<World>("World").startsWith("World", Renew::onANewDay);
    EXPOSE(world, findBoss, initWorld, stopForce, upBossHp, refreshBossCnt, fightBT, searchBT, fightText, monsterHPText,
           monsterHPSlider, cntText, sayText, scrollbar);
    world.words("terms", "所有玩家共用它的生命。每日一战，共{}回合；它不会还手，你每一击的伤害约等于四维总和。",
                World::bossTurns);
    world.readout("running", [world] { return Object{world->enabled()}; });
    // Needs both the day mark and a count other than 0; the mark alone does not count as a fight.
    world.readout("usedToday", [] { return Object{World::fights.day.usedToday() && World::fights.count() != 0}; });
    // Either the component or the save record may know the boss's health.
    world.readout("seen", [world] { return Object{world->bossMaxHp > 0 || player().bossMaxHP > 0}; });
    // Zero health counts as a kill only after damage was dealt in this fight, so monster data
    // still at 0 beforehand is not taken for a victory.
    world.readout("slain", [world] { return Object{world->endHt > 0 && world->monsterData.HP == 0}; });
    world.readout("heroName", heroName);
    world.readout("damage", [world] { return Label{fmt::format("本场伤害{}", world->endHt), world->endHt > 0}; });
    world.readout("prospect", prospect);
}

}  // namespace yunjie
