#include "core/PlayerSaveProgress.h"

#include <algorithm>

#include "core/EncodeAndDecode.h"
#include "core/PlayerManager.h"
#include "core/SaveFormat.h"
#include "platform/Files.h"
#include "platform/RichText.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace yunjie {
namespace {

using namespace EncodeAndDecode;

Data::PlayerSaveData firstRunRecord() {
    Data::PlayerSaveData record;
    record.name = defaultName;
    record.playerData = {.AD = 300, .AP = 0, .Def = 200, .HP = 1000, .maxHP = 1000, .attackInterval = 0.7f};
    record.stageRecord = record.progressRecord = record.maxAreaRecord = record.loginCnt = 1;
    record.logoutTime = record.monthEndTime = record.seasonEndTime = record.yearEndTime = now();
    record.createTime = EncryptDateTime(now(), scramblerKey());
    record.vipType = "1";
    return record;
}

/// A free name such as "saveData.moriva11.damaged-20260302-090000".
std::string nameAside(std::string_view reason) {
    std::string stamp = now().text();
    std::erase_if(stamp, [](char letter) { return letter == '-' || letter == ':'; });
    std::ranges::replace(stamp, ' ', '-');
    const std::string dated = fmt::format("{}.{}-{}", saveFileName, reason, stamp);
    std::string name = dated;
    for (int copy = 2; files().exists(name); ++copy) name = fmt::format("{}-{}", dated, copy);
    return name;
}

}  // namespace

void PlayerSaveProgress::start() {
    savePath1 = files().pathOf(saveFileName);
    debugLog("{}", savePath1);
    const std::string scrambled = EncryptDateTime(now(), scramblerKey());
    debugLog("{}", DecryptDateTime(scrambled, scramblerKey()).text());
    try {
        readLocalData();
    } catch (const NewerSave&) {
        throw StartRefused(fmt::format("存档来自更新版本的游戏，请更新后再打开。存档没有改动：\n{}", savePath1));
    } catch (const std::exception& error) {
        debugLog("{}", error.what());
        throw StartRefused(fmt::format("无法读写存档，请检查磁盘空间和权限后再试。存档没有改动：\n{}", savePath1));
    }
}

void PlayerSaveProgress::readLocalData() {
    std::optional<Data::SystemData> root;
    try {
        root = deserializePlayerData();
    } catch (const DamagedSave& damage) {
        const std::string aside = nameAside("damaged");
        files().rename(saveFileName, aside);
        debugLog("The save is unreadable ({}) and was kept as {}", damage.what(), aside);
        keptAsidePath.text = literal(files().pathOf(aside));
        keptAsideNotice.shown = true;
    }
    if (!root) {
        beginFirstRun();
        root = deserializePlayerData();
    }
    debugLog("{}", applicationVersion);
    player() = std::move(root.value().playerSaveDataList.front());
    ownsFile = true;
}

void PlayerSaveProgress::beginFirstRun() {
    prefs().deleteAll();
    const Text version = std::string(applicationVersion);
    serializePlayerData({version, version, {firstRunRecord()}});
}

void PlayerSaveProgress::updateSaveData() {
    if (!ownsFile) return;
    if (now() > player().logoutTime) {
        debugLog("现在时间大于上次存档时间");
        player().logoutTime = now();
        Data::SystemData root;
        root.playerSaveDataList.push_back(player());
        serializePlayerData(root);
    }
    ++player().loginCnt;
}

void PlayerSaveProgress::install(std::string_view file) {
    decodeSave(file);
    if (const auto replaced = files().read(saveFileName)) files().replace(nameAside("replaced"), *replaced);
    files().replace(saveFileName, file);
    ownsFile = false;
}

void PlayerSaveProgress::serializePlayerData(const Data::SystemData& root) {
    files().replace(saveFileName, encodeSave(root));
}

std::optional<Data::SystemData> PlayerSaveProgress::deserializePlayerData() {
    const auto file = files().read(saveFileName);
    return file ? std::optional(decodeSave(*file)) : std::nullopt;
}

void ExitGame::onPause(bool paused) {
    if (!paused) return;
    debugLog("暂停存档");
    save();
}

void ExitGame::onFocus(bool focused) {
    if (focused) return;
    debugLog("失焦存档");
    save();
}

}  // namespace yunjie
