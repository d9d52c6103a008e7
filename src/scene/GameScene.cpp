#include "platform/engine/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {

std::unique_ptr<Scene> makeGameScene() {
    auto scene = std::make_unique<Scene>("GameScene");
    // The save comes first: every later start step may read the record.
    wireSave(*scene);
    // Before the online features, which write down what they send to the store.
    wireJournal(*scene);
    wireFrameRateAndSound(*scene);
    wireHub(*scene);
    wireCharacter(*scene);
    wireEquipment(*scene);
    wireCombat(*scene);
    wireRebirth(*scene);
    wireAchievements(*scene);
    wireStatistics(*scene);
    wireSevenStar(*scene);
    wireLogOut(*scene);
    wireCloudSave(*scene);
    wireGates(*scene);
    wireWorld(*scene);
    wireTowerMaster(*scene);
    wireAds(*scene);
    wireEndlessDomain(*scene);
    wireWeekdayBoss(*scene);
    wireSignIn(*scene);
    wireDigging(*scene);
    wireBoards(*scene);
    wireShelters(*scene);
    // Last, so that these dialogs lie on top. The ads question lies under the rename dialog, and is asked second.
    wireAdsQuestion(*scene);
    wireStartDialogs(*scene);
    return scene;
}

std::vector<Engine::SceneMaker> allScenes() { return {makeStartScene, makeGameScene}; }

}  // namespace yunjie
