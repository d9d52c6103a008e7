#include "core/FPS.h"
#include "core/StartMenu.h"
#include "platform/engine/Scene.h"
#include "platform/standins/LoginSheet.h"
#include "scene/Scenes.h"

namespace yunjie {

std::unique_ptr<Scene> makeStartScene() {
    auto scene = std::make_unique<Scene>("start/StartScene");
    scene->add<FPS>("FPS");

    const auto login = scene->add<LoginSheet>("LoginSheet");
    EXPOSE(login, enterAsGuest, signIn, cancel, sheet, account, password, failure, connecting);
    login.readout("staysOnThisMachine", [] { return Object{LoginSheet::storeIsPrivate()}; });

    const auto menu = scene->add<StartMenu>("StartMenu", &*login);
    EXPOSE(menu, tryAgain, StopAnti, loadScreen, slider, text, stuck);
    return scene;
}

}  // namespace yunjie
