// The scene makes the components, orders their start steps and gives their controls and actions the names that the
// window uses. Each folder of the game is wired in a file of its own here.
#pragma once

#include <memory>
#include <vector>

#include "platform/Engine.h"

namespace yunjie {

std::unique_ptr<Scene> makeStartScene();
std::unique_ptr<Scene> makeGameScene();

/// In build order.
std::vector<Engine::SceneMaker> allScenes();

void wireSave(Scene& scene);
void wireHub(Scene& scene);
void wireCharacter(Scene& scene);
void wireEquipment(Scene& scene);
void wireCombat(Scene& scene);
void wireGrowth(Scene& scene);
void wireSevenStar(Scene& scene);
void wireAccount(Scene& scene);
void wireGates(Scene& scene);
void wireWorldBoss(Scene& scene);
void wireTowerMaster(Scene& scene);
void wireAds(Scene& scene);
void wireAdsQuestion(Scene& scene);
void wireTrials(Scene& scene);
void wireBoards(Scene& scene);
void wireShelters(Scene& scene);
void wireFirstRun(Scene& scene);

}  // namespace yunjie
