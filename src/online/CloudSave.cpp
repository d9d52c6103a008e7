#include "online/CloudSave.h"

#include <algorithm>
#include <functional>

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "online/StoreChange.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/StoreSetUp.h"
#include "progression/FloorRecords.h"

namespace yunjie {
namespace {

const std::string copyClass = "Player";
constexpr std::string_view noCopyMessage = "云端没有你的存档";

/// Oldest first. There are several if an upload broke off before it had removed the earlier ones.
Task<std::vector<Row>> findOwnRows() {
    const CloudValue owner = co_await playerId();
    co_return co_await findWhere(copyClass, "userId", owner);
}

/// A row without a file address, which earlier versions could leave, is no copy.
bool isCopy(const Row& row) { return row.hasText("fileUrl") && !row.text("fileUrl").empty(); }

std::string fileIdOf(const Row& row) {
    if (row.hasText("fileObjectId")) return row.text("fileObjectId");
    const auto* file = row.has("saveFile") ? std::get_if<StoredFile>(&row.fields.at("saveFile")) : nullptr;
    return file ? file->objectId : "";
}

/// Oldest first, so that no older copy outlasts a newer one. And each row before its file, so that no row ever points
/// to a missing file.
Task<> removeRowsAndFiles(std::vector<Row> rows) {
    for (const Row& row : rows) {
        co_await cloud().remove(copyClass, row.id);
        if (const std::string fileId = fileIdOf(row); !fileId.empty()) co_await cloud().removeFile(fileId);
    }
}

/// An older copy stands in for one that is missing or damaged, never for one that merely did not arrive.
Task<std::string> fetchNewestWholeSave(std::vector<Row> copies) {
    for (; !copies.empty(); copies.pop_back()) {
        try {
            const std::string url = copies.back().text("fileUrl");
            const std::string bytes = co_await cloud().download(url);
            decodeSave(bytes);
            co_return bytes;
        } catch (const StoreError& error) {
            if (error.code != StoreError::notFound) throw;
        } catch (const DamagedSave& damage) {
            debugLog("A cloud copy is damaged: {}", damage.what());
        }
    }
    throw std::runtime_error("no copy is whole");
}

/// This device's markers speak of the record that is being replaced. These make them true of the new one.
Prefs::Values markersFor(const Data::PlayerSaveData& downloaded) {
    Prefs::Values markers;
    markers.emplace(upData::downloadedKey, 1);
    for (const HoursWindow& window : syncWindows) markers.emplace(window.dateKey, DateTime().text());
    if (FloorRecords::mayHaveRestarted(downloaded)) markers.emplace(FloorRecords::restartedKey, 1);
    return markers;
}

}  // namespace

const std::string& CloudSave::address() {
    const std::string& second = settings().text("store.secondAddress");
    return second.empty() ? settings().text("store.address") : second;
}

void CloudSave::start() {
    if (refuseIfBanned()) return;
    setUpStore(address());
    refreshCnt();
    savePath = files().pathOf(saveFileName);
}

void CloudSave::refreshCnt() {
    for (const Action* action : {&upload, &download, &deletion}) action->uses.resetOnNewDay();
}

bool CloudSave::refuseIfBanned() {
    if (!player().ban) return false;
    for (Action* action : {&upload, &download, &deletion}) action->button.interactable = false;
    msg.text = "存档数据异常，无法使用云存档";
    return true;
}

bool CloudSave::begin(Action& action) {
    action.button.interactable = false;
    if (refuseIfBanned()) return false;
    if (action.uses.count() == 0) return true;
    msg.text = action.usedMessage;
    return false;
}

Task<> CloudSave::cloudSave() {
    const auto running = upload.task.tryEnter();
    if (!running || !begin(upload)) co_return;
    const std::string userId = co_await playerId();
    const std::vector<Row> earlier = co_await findOwnRows();

    // Or an older file would go up as the present one.
    if (!PlayerSaveProgress::single->write()) {
        msg.text = "本机的进度没能保存，所以没有上传";
        upload.button.interactable = true;
        co_return;
    }
    const std::string bytes = files().read(saveFileName).value();
    const StoredFile file = co_await cloud().storeFile(saveFileName, bytes);
    const CloudFields row{{"userId", userId},
                          {"name", player().name.str()},
                          {"saveFile", file},
                          {"fileObjectId", file.objectId},
                          {"fileUrl", file.url}};
    co_await cloud().create(copyClass, row);
    co_await removeRowsAndFiles(earlier);
    msg.text = std::ranges::any_of(earlier, isCopy) ? "更新云存档成功" : "上传云存档成功";
    upload.uses.recordAtOnce(1);
}

Task<> CloudSave::StartDownload() {
    const auto running = download.task.tryEnter();
    if (!running || !begin(download)) co_return;
    std::vector<Row> copies = co_await findOwnRows();
    std::erase_if(copies, std::not_fn(isCopy));
    download.uses.recordAtOnce(1);
    if (copies.empty()) {
        msg.text = noCopyMessage;
    } else {
        spawn(DownloadSave(std::move(copies)));
    }
}

Task<> CloudSave::DownloadSave(std::vector<Row> copies) {
    fetching.shown = true;
    try {
        const std::string bytes = co_await fetchNewestWholeSave(copies);
        PlayerSaveProgress::single->install(bytes, markersFor(decodeSave(bytes).playerSaveDataList.front()));
        debugLog("File downloaded to: {}", savePath);
        engine().quit();
    } catch (const std::exception& error) {
        debugLog("Error downloading file: {}", error.what());
        fetchFailed.shown = true;
    }
    fetching.shown = false;
}

Task<> CloudSave::deleteSave() {
    const auto running = deletion.task.tryEnter();
    if (!running || !begin(deletion)) co_return;
    const std::vector<Row> rows = co_await findOwnRows();
    co_await removeRowsAndFiles(rows);
    msg.text = std::ranges::any_of(rows, isCopy) ? "删除云存档成功" : noCopyMessage;
    deletion.uses.recordAtOnce(1);
}

}  // namespace yunjie
