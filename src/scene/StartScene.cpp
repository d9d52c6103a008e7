/*
 * Builds the start scene: a frame rate component, the login sheet and the start menu, with the
 * login texts filled from the rules' own numbers. The finished scene is handed to the caller, who
 * owns it.
 */
#include "ads/Setting.h"
#include "core/Const.h"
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
    login.words("terms", "或用账号登录，新的账号名会自动注册：\n名字不能含看不见的字符，密码至少 {} 个字符。\n",
                LoginSheet::shortestPassword);
    login.words("cloudTerms", "云存档在首次转生后开启；\n换了设备，也要先转生{}次才能取回。",
                Const::numeral(Setting::cloudRebirths));

    // The menu is constructed with a plain pointer to the login sheet, so the sheet has to be
    // added first.
    const auto menu = scene->add<StartMenu>("StartMenu", &*login);
    EXPOSE(menu, tryAgain, StopAnti, loadScreen, slider, text, stuck);
    return scene;
}

}  // namespace yunjie
