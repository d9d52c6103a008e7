/*
 * Connects logging out and the cloud save to the settings screen. The three cloud actions go
 * through one helper, which gives each a button, a line of state and a lock under names built from
 * its own, such as `saveState` and `saveLock`. Their words are computed from the action's current
 * state when a readout is called.
 */
#include "core/LogOut.h"
#include "core/PlayerManager.h"
#include "online/CloudSave.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "scene/Locks.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

/// Why a button of the cloud save is on or off, and what turns it on again.
std::string_view stateOf(const CloudSave::Action& action) {
    // The first match wins, so a ban hides the other reasons, and a running task is reported
    // before a used-up day.
    if (player().ban) return "不可用";
    if (action.task.running()) return "正在连接云端……";
    if (action.uses.count() != 0) return "今日已用，明天再来";
    return action.button.interactable ? "今日还可用一次" : "未完成，重启游戏后可再试";
}

}  // namespace

void wireAccount(Scene& scene) {
    const auto logOut = scene.add<LogOut>("LogOut").shownOn("Setting");
    EXPOSE(logOut, logOut, failed);

    scene.addPanel({.name = "CloudSave", .view = "online/CloudSave", .parent = "Setting"});
    const auto cloudSave = scene.add<CloudSave>("CloudSave").startsWith("CloudSave", Renew::onANewDay);
    EXPOSE(cloudSave, refreshCnt, cloudSave, StartDownload, deleteSave, msg, fetching, fetchFailed);
    const auto addButton = [&](const std::string& name, const CloudSave::Action& action) {
        cloudSave.control(name, action.button);
        // The readouts keep a reference to the action and outlive this function, so pass members
        // of the component here, not a local or a temporary.
        cloudSave.readout(name + "State", [&action] { return stateOf(action); });
        cloudSave.readout(name + "Lock",
                          [&action] { return lockLabel(action.uses.count() == 0, std::string(stateOf(action))); });
    };
    addButton("save", cloudSave->upload);
    addButton("down", cloudSave->download);
    addButton("delete", cloudSave->deletion);
    cloudSave.readout("staysOnThisMachine", [] { return Object{CloudSave::address().empty()}; });
    cloudSave.readout("localName", [] { return literal(player().name.str()); });
    cloudSave.readout("localProgress", [] {
        return fmt::format("{}转 · {}级", player().playerData.reincarnationCnt, player().playerData.level);
    });
}

}  // namespace yunjie
