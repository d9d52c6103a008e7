// The scene makes the components, orders their start steps and gives their controls and actions the names that the
// window uses. Each rule folder is wired in the file of its name: what lies in online/, in OnlineWiring.cpp.
// The few components of the start scene are wired in StartScene.cpp.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace yunjie {

std::unique_ptr<Scene> makeStartScene();
std::unique_ptr<Scene> makeGameScene();

/// In build order.
std::vector<Engine::SceneMaker> allScenes();

// Hub.cpp
void wireHub(Scene& scene);

// CoreWiring.cpp
void wireSave(Scene& scene);
void wireFrameRateAndSound(Scene& scene);
void wireCharacter(Scene& scene);
void wireLogOut(Scene& scene);
void wireGates(Scene& scene);
void wireStartDialogs(Scene& scene);

// EquipmentWiring.cpp
void wireEquipment(Scene& scene);

// CombatWiring.cpp
void wireCombat(Scene& scene);

// ProgressionWiring.cpp
void wireRebirth(Scene& scene);
void wireAchievements(Scene& scene);
void wireStatistics(Scene& scene);
void wireSevenStar(Scene& scene);
void wireEndlessDomain(Scene& scene);
void wireWeekdayBoss(Scene& scene);
void wireSignIn(Scene& scene);
void wireDigging(Scene& scene);

// OnlineWiring.cpp
void wireJournal(Scene& scene);
void wireCloudSave(Scene& scene);
void wireWorld(Scene& scene);
void wireTowerMaster(Scene& scene);
void wireBoards(Scene& scene);
void wireShelters(Scene& scene);

// AdsWiring.cpp
void wireAds(Scene& scene);
void wireAdsQuestion(Scene& scene);

}  // namespace yunjie
