#include "online/CloudSave.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/StoreSetUp.h"

namespace yunjie {
namespace {

const std::string copyClass = "Player";
constexpr std::string_view noCopyMessage = "云端没有你的存档";

/// A player's rows. An upload that broke off has left one without a file address, which is no copy.
struct Copies {
    std::optional<Row> latest;
    std::vector<Row> broken;
};

Task<Copies> findCopies(std::string userId) {
    const CloudValue owner = std::move(userId);
    std::vector<Row> rows = co_await findWhere(copyClass, "userId", owner);
    Copies copies;
    for (Row& row : rows) {
        if (row.has("fileUrl") && !row.text("fileUrl").empty()) {
            copies.latest = std::move(row);
        } else {
            copies.broken.push_back(std::move(row));
        }
    }
    co_return copies;
}

/// The row goes first, so that no row ever points to a missing file.
Task<> removeRowAndFile(std::string rowId, std::string fileId) {
    co_await cloud().remove(copyClass, rowId);
    if (!fileId.empty()) co_await cloud().removeFile(fileId);
}

std::string attachedFileId(const Row& row) {
    const auto* file = row.has("saveFile") ? std::get_if<StoredFile>(&row.fields.at("saveFile")) : nullptr;
    return file ? file->objectId : "";
}

Task<> removeCopies(Copies copies) {
    for (const Row& row : copies.broken) co_await removeRowAndFile(row.id, attachedFileId(row));
    if (copies.latest) co_await removeRowAndFile(copies.latest->id, copies.latest->text("fileObjectId"));
}

}  // namespace

void CloudSave::start() {
    if (refuseIfBanned()) return;
    const std::string& secondAddress = settings().text("store.secondAddress");
    setUpStore(secondAddress.empty() ? settings().text("store.address") : secondAddress);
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
    const Copies earlier = co_await findCopies(userId);

    // Or an older file would go up as the present one.
    if (!PlayerSaveProgress::single->write()) {
        msg.text = "本机的进度没能保存，所以没有上传";
        upload.button.interactable = true;
        co_return;
    }
    const std::string bytes = files().read(saveFileName).value();
    const StoredFile file = co_await cloud().storeFile(saveFileName, bytes);
    const CloudFields row{{"userId", userId}, {"name", player().name.str()}, {"saveFile", file}};
    const std::string rowId = co_await cloud().create(copyClass, row);
    const CloudFields address{{"fileObjectId", file.objectId}, {"fileUrl", file.url}};
    co_await cloud().update(copyClass, rowId, address);

    co_await removeCopies(earlier);
    msg.text = earlier.latest ? "更新云存档成功" : "上传云存档成功";
    upload.uses.recordAtOnce(1);
}

Task<> CloudSave::StartDownload() {
    const auto running = download.task.tryEnter();
    if (!running || !begin(download)) co_return;
    const std::string userId = co_await playerId();
    const Copies copies = co_await findCopies(userId);
    download.uses.recordAtOnce(1);
    if (copies.latest) {
        spawn(DownloadSave(copies.latest->text("fileUrl")));
    } else {
        msg.text = noCopyMessage;
    }
}

Task<> CloudSave::DownloadSave(std::string fileUrl) {
    fetching.shown = true;
    try {
        const std::string bytes = co_await cloud().download(fileUrl);
        PlayerSaveProgress::single->install(bytes);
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
    const std::string userId = co_await playerId();
    const Copies copies = co_await findCopies(userId);
    co_await removeCopies(copies);
    msg.text = copies.latest ? "删除云存档成功" : noCopyMessage;
    deletion.uses.recordAtOnce(1);
}

}  // namespace yunjie
