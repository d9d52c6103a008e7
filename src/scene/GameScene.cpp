#include "platform/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {

std::unique_ptr<Scene> makeGameScene() {
    auto scene = std::make_unique<Scene>("GameScene");
    // The save comes first: every later start step may read the record.
    wireSave(*scene);
    wireHub(*scene);
    wireCharacter(*scene);
    wireEquipment(*scene);
    wireCombat(*scene);
    wireGrowth(*scene);
    wireSevenStar(*scene);
    wireAccount(*scene);
    wireGates(*scene);
    wireWorldBoss(*scene);
    wireTowerMaster(*scene);
    wireAds(*scene);
    wireTrials(*scene);
    wireBoards(*scene);
    wireShelters(*scene);
    // Last, so that these dialogs lie on top.
    wireFirstRun(*scene);
    return scene;
}

std::vector<Engine::SceneMaker> allScenes() { return {makeStartScene, makeGameScene}; }

}  // namespace yunjie
