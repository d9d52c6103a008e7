/*
 * Loads the save at start, writes it during play and swaps it for a downloaded one. `start` turns
 * the errors of `readLocalData` into a refusal with a message; a damaged file is renamed, and a
 * first-run file takes its place. From then on `ownsFile` gates saving: `writeDurably` encodes the
 * record at once, while `hear` awaits the disk and sets `failure`, which `ExitGame` consults
 * before it lets the player quit.
 */
#include "core/PlayerSaveProgress.h"

#include <algorithm>

#include "core/EncodeAndDecode.h"
#include "core/PlayerManager.h"
#include "core/SaveFormat.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RichText.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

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
    // The dashes of the date go before the blank becomes one; the other way round, the dash
    // between date and time would be lost too.
    std::erase_if(stamp, [](char letter) { return letter == '-' || letter == ':'; });
    std::ranges::replace(stamp, ' ', '-');
    const std::string dated = fmt::format("{}.{}-{}", saveFileName, reason, stamp);
    std::string name = dated;
    for (int copy = 2; files().exists(name); ++copy) name = fmt::format("{}-{}", dated, copy);
    return name;
}

/// The stored text that lists the damaged saves of which the player has been told, each followed by a slash.
constexpr std::string_view announcedKey = "keptAsideSaves";

/// The latest first.
std::vector<std::string> unannouncedDamagedSaves() {
    const std::string announced = prefs().getString(announcedKey);
    std::vector<std::string> names = files().names();
    std::erase_if(names, [&](const std::string& name) {
        // The slash closes the name: without it, a name ending in -090000 would count as announced
        // once the same name with -2 behind it was listed.
        return !name.starts_with(saveFileName + ".damaged-") || announced.find(name + '/') != announced.npos;
    });
    std::ranges::sort(names, std::greater());
    return names;
}

void markDamagedSavesAnnounced() {
    std::string announced = prefs().getString(announcedKey);
    for (const std::string& name : unannouncedDamagedSaves()) announced += name + '/';
    prefs().mark(announcedKey, announced);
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
        throw StartRefused("存档来自更新版本的游戏，请更新后再打开。存档没有改动：\n" + literal(savePath1));
    } catch (const std::exception& error) {
        debugLog("{}", error.what());
        throw StartRefused(fmt::format("无法读写存档（{}），请处理后再试。{}", explanationOf(error), whereTheSaveIs()));
    }
}

std::string PlayerSaveProgress::whereTheSaveIs() const {
    // Comes first because a damaged save leads to a first run as well, and then both conditions
    // hold.
    if (keptAsideNotice.shown) return "原来的存档已损坏，它没有被删除，现在保存在：\n" + keptAsidePath.text;
    return (isFirstRun ? "新的存档没能建立：\n" : "存档没有改动：\n") + literal(savePath1);
}

void PlayerSaveProgress::readLocalData() {
    std::optional<Data::SystemData> root;
    try {
        root = deserializePlayerData();
    } catch (const DamagedSave& damage) {
        const std::string aside = nameAside("damaged");
        files().rename(saveFileName, aside);
        debugLog("The save is unreadable ({}) and was kept as {}", damage.what(), aside);
        announce(aside);
    }
    // Only a first-run file names a version. The start that made it may have failed before it could tell why.
    if (!keptAsideNotice.shown && (!root || root->version)) {
        if (const auto untold = unannouncedDamagedSaves(); !untold.empty()) announce(untold.front());
    }
    if (!root) {
        beginFirstRun();
        root = deserializePlayerData();
    }
    debugLog("{}", applicationVersion);
    player() = std::move(root.value().playerSaveDataList.front());
    // Until here `updateSaveData` and `writeDurably` write nothing, so a start that fails halfway
    // cannot put an unloaded record over the file.
    ownsFile = true;
    // Comes last, so that a start which fails earlier leaves the damaged saves to be announced by
    // the next one.
    if (keptAsideNotice.shown) markDamagedSavesAnnounced();
}

void PlayerSaveProgress::announce(const std::string& damagedSave) {
    keptAsidePath.text = literal(files().pathOf(damagedSave));
    keptAsideNotice.shown = true;
}

void PlayerSaveProgress::beginFirstRun() {
    // Set before anything below can throw, as `whereTheSaveIs` words its message by it.
    isFirstRun = true;
    const std::string announced = prefs().getString(announcedKey);
    prefs().clear();
    // Clearing the prefs alone would forget which damaged saves the player knows of, and they
    // would be announced again.
    if (!announced.empty()) prefs().mark(announcedKey, announced);
    const Text version = std::string(applicationVersion);
    serializePlayerData({version, version, {firstRunRecord()}});
}

void PlayerSaveProgress::updateSaveData() {
    if (!ownsFile) return;
    [[maybe_unused]] const auto unheeded = writeDurably();
    // The bytes have been taken by now, so this step's own count reaches the disk only with the
    // next save.
    ++player().loginCnt;
}

Future<bool> PlayerSaveProgress::writeDurably() {
    const Promise<bool> answer;
    if (!ownsFile) {
        answer.resolve(true);
        return answer.future();
    }
    // It never goes back, so a clock that is set back earns no time away.
    if (now() > player().logoutTime) {
        debugLog("现在时间大于上次存档时间");
        player().logoutTime = now();
    }
    try {
        // Both versions stay empty, which is how `readLocalData` tells this file from one that a
        // first run has just made.
        Data::SystemData root;
        root.playerSaveDataList.push_back(player());
        spawn(hear(prefs().writeWithRecord(saveFileName, encodeSave(root)), answer));
    } catch (const std::exception& error) {
        debugLog("The save failed: {}", error.what());
        failure = {.text = fmt::format("进度没有保存：{}。游戏会继续尝试保存。", explanationOf(error))};
        answer.resolve(false);
    }
    return answer.future();
}

Task<> PlayerSaveProgress::hear(Future<> written, Promise<bool> answer) {
    try {
        co_await written;
        failure = {.shown = false};
    } catch (const std::exception& error) {
        debugLog("The save failed: {}", error.what());
        failure = {.text = fmt::format("进度没有保存：{}。游戏会继续尝试保存。", explanationOf(error))};
    }
    answer.resolve(!failing());
}

bool PlayerSaveProgress::write() {
    [[maybe_unused]] const auto unheeded = writeDurably();
    engine().finishWriting();
    return !failing();
}

void PlayerSaveProgress::install(std::string_view file, Prefs::Values markers) {
    // Decoded only for the exception that bad bytes raise, before anything has changed.
    decodeSave(file);
    // A write still under way could otherwise land after the installed file and replace it.
    engine().finishWriting();
    // A copy, not a rename, so that a save stays under the usual name until the new one is
    // written.
    if (const auto replaced = files().read(saveFileName)) files().replace(nameAside("replaced"), *replaced);
    engine().written(prefs().writeWithRecord(saveFileName, std::string(file), std::move(markers)));
    // Comes last: if a step above throws, the current record goes on being saved.
    ownsFile = failure.shown = false;
}

void PlayerSaveProgress::serializePlayerData(const Data::SystemData& root) {
    engine().written(prefs().writeWithRecord(saveFileName, encodeSave(root)));
}

std::optional<Data::SystemData> PlayerSaveProgress::deserializePlayerData() {
    const auto file = files().read(saveFileName);
    return file ? std::optional(decodeSave(*file)) : std::nullopt;
}

bool ExitGame::mayQuit() {
    // Read before `write` changes `failure`, so a press insists only if no save has succeeded
    // since the refusal. With a failing disk, the first press finds false, fails to write and is
    // refused; the second finds true and quits, though it still tries to write first.
    const bool insists = warned();
    if (PlayerSaveProgress::single->write() || insists) return true;
    refusedToQuit = true;
    return false;
}

void ExitGame::onPause(bool paused) {
    if (!paused) return;
    debugLog("暂停存档");
    save();
}

void ExitGame::onFocus(bool focused) {
    // Only the loss of focus saves, and the write is started without waiting for the disk.
    if (focused) return;
    debugLog("失焦存档");
    save();
}

}  // namespace yunjie
