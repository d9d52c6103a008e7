#include "online/CloudSave.h"

#include <algorithm>
#include <functional>

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "online/Actions.h"
#include "online/StoreChange.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "platform/services/StoreSetUp.h"
#include "progression/FloorRecords.h"

namespace yunjie {
namespace {

const std::string copyClass = "Player";
constexpr std::string_view noCopyMessage = "云端没有你的存档", bannedMessage = "存档数据异常，无法使用云存档";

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
/// to a missing file. A store of this version takes the file with its row, and an earlier one leaves it to the game.
/// The writes are numbered on from `step`.
Task<> removeRowsAndFiles(std::vector<Row> rows, std::string action, int step) {
    for (const Row& row : rows) {
        const WriteKey rowKey{action, step++};
        co_await cloud().remove(copyClass, row.id, rowKey);
        if (const std::string fileId = fileIdOf(row); !fileId.empty()) {
            const WriteKey fileKey{action, step++};
            co_await cloud().removeFile(fileId, fileKey);
        }
    }
}

// What an upload or a removal writes down before it begins: the copies that were there, as "row:file,row:file",
// oldest first.
constexpr std::string_view earlierTerm = "earlier", hadCopyTerm = "hadCopy";

Terms termsOf(const std::vector<Row>& rows) {
    std::vector<std::string> listed;
    for (const Row& row : rows) listed.push_back(fmt::format("{}:{}", row.id, fileIdOf(row)));
    return {{std::string(earlierTerm), fmt::format("{}", fmt::join(listed, ","))},
            {std::string(hadCopyTerm), std::ranges::any_of(rows, isCopy) ? "1" : "0"}};
}

std::vector<Row> rowsIn(const Terms& terms) {
    std::vector<Row> rows;
    for (const std::string_view entry : split(terms.at(std::string(earlierTerm)), ',')) {
        const std::size_t colon = entry.find(':');
        if (colon == entry.npos || entry == ":") continue;
        Row& row = rows.emplace_back(std::string(entry.substr(0, colon)));
        if (colon + 1 < entry.size()) row.fields["fileObjectId"] = std::string(entry.substr(colon + 1));
    }
    return rows;
}

bool hadCopy(const Terms& terms) { return terms.at(std::string(hadCopyTerm)) == "1"; }

/// Removing twice does no harm, so this is done until it is done. A row without an id is a file without its row.
Task<> removeListed(Terms terms) {
    for (const Row& row : rowsIn(terms)) {
        if (!row.id.empty()) {
            const WriteKey rowKey = WriteKey::fresh();
            co_await cloud().remove(copyClass, row.id, rowKey);
        }
        if (const std::string fileId = fileIdOf(row); !fileId.empty()) {
            const WriteKey fileKey = WriteKey::fresh();
            co_await cloud().removeFile(fileId, fileKey);
        }
    }
}

/// What a settled action left behind: copies that are no longer wanted, and a file that went up without its row,
/// which would take room that the player cannot see.
void tidy(std::string copies) {
    if (copies.empty()) return;
    const Terms listed{{std::string(earlierTerm), std::move(copies)}};
    Journal::single->spawn(Journal::single->keepDoing(Actions::tidyCopies, listed));
}

std::string settleUpload(const Terms& terms, const Settled& applied) {
    if (!applied.contains(2)) {
        const auto file = applied.find(1);
        if (file != applied.end() && file->second.contains("objectId")) {
            tidy(":" + std::get<std::string>(file->second.at("objectId")));
        }
        return "上传云存档没有完成，今天还可以上传";
    }
    tidy(terms.at(std::string(earlierTerm)));
    CloudSave::uploads.record(1);
    return hadCopy(terms) ? "更新云存档成功" : "上传云存档成功";
}

std::string settleDeletion(const Terms& terms, const Settled& applied) {
    if (applied.empty() && !rowsIn(terms).empty()) return "删除云存档没有完成，今天还可以删除";
    tidy(terms.at(std::string(earlierTerm)));
    CloudSave::deletions.record(1);
    return hadCopy(terms) ? "删除云存档成功" : std::string(noCopyMessage);
}

// Nothing is removed and no day is used: the copies that may be there are the player's, and the newest counts.
std::string uploadUnknown(const Terms&) { return "服务器无法确认上传云存档是否完成，今天还可以上传"; }

std::string deletionUnknown(const Terms&) { return "服务器无法确认删除云存档是否完成，今天还可以删除"; }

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

const ActionKind Actions::upload{"upload", "上传云存档", settleUpload, uploadUnknown};
const ActionKind Actions::deletion{"deleteCopy", "删除云存档", settleDeletion, deletionUnknown};
const ActionKind Actions::tidyCopies{"tidyCopies", removeListed};

const std::string& CloudSave::address() {
    const std::string& second = settings().text("store.secondAddress");
    return second.empty() ? settings().text("store.address") : second;
}

void CloudSave::start() {
    if (refuseIfBanned()) return;
    setUpStore(address());
    refreshCnt();
    savePath = files().pathOf(saveFileName);
    spawn(lookForCopy());
}

Task<> CloudSave::lookForCopy() {
    const std::vector<Row> rows = co_await findOwnRows();
    // An upload or a removal may have begun meanwhile.
    if (!writesWait()) copyStored = std::ranges::any_of(rows, isCopy);
}

Offer CloudSave::offerOf(const Action& action, std::string warning) const {
    // Once pressed, a button stays off for the life of the panel.
    const std::string once = Const::numeral(DailyLimit::timesADay);
    const std::string terms = action.uses.count() != 0     ? fmt::format("明天可再用{}次", once)
                              : action.button.interactable ? fmt::format("今日还可用{}次", once)
                                                           : "未完成，重启游戏后可再试";
    return Offer{.terms = terms, .warning = std::move(warning)}
        .unless(!action.task.running(), std::string(askingTheStore))
        .unless(writesWait())
        .unless(!player().ban, "不可用", std::string(bannedMessage))
        .unless(action.uses.count() == 0, "今日已用，明天再来", std::string(action.usedMessage));
}

Offer CloudSave::cloudSaveOffer() const {
    // Nothing is replaced where there is nothing.
    if (copyStored == false) return offerOf(upload, "");
    return offerOf(upload, copyStored == true ? "上传会替换云端已有的存档" : "云端如有存档，上传会替换它");
}

Offer CloudSave::StartDownloadOffer() const {
    return offerOf(download, copyStored == false ? "" : "替换本机的进度，并关闭游戏");
}

Offer CloudSave::deleteSaveOffer() const { return offerOf(deletion, copyStored == false ? "" : "永久删除云端的存档"); }

void CloudSave::refreshCnt() {
    for (const Action* action : {&upload, &download, &deletion}) action->uses.resetOnNewDay();
}

bool CloudSave::refuseIfBanned() {
    if (!player().ban) return false;
    for (Action* action : {&upload, &download, &deletion}) action->button.interactable = false;
    msg.text = bannedMessage;
    return true;
}

bool CloudSave::begin(Action& action, const Offer& offer) {
    // In silence while the store is still being asked.
    if (!offer.open() && offer.answer.empty()) return false;
    action.button.interactable = false;
    if (offer.open()) return true;
    // A ban turns all three off.
    if (!refuseIfBanned()) msg.text = offer.answer;
    return false;
}

Task<> CloudSave::cloudSave() {
    const Offer offer = cloudSaveOffer();
    const auto running = upload.task.tryEnter();
    if (!running || !begin(upload, offer)) co_return;
    const std::string userId = co_await playerId();
    const std::vector<Row> earlier = co_await findOwnRows();

    // Or an older file would go up as the present one.
    if (!co_await PlayerSaveProgress::single->writeDurably()) {
        msg.text = "本机的进度没能保存，所以没有上传";
        upload.button.interactable = true;
        co_return;
    }
    const std::string bytes = files().read(saveFileName).value();
    const Terms terms = termsOf(earlier);
    copyStored.reset();
    Journal::Pending pending = co_await Journal::single->begin(Actions::upload, terms);
    const WriteKey fileKey = pending.key(1), rowKey = pending.key(2);
    const StoredFile file = co_await cloud().storeFile(saveFileName, bytes, fileKey);
    const CloudFields row{{"userId", userId},
                          {"name", player().name.str()},
                          {"saveFile", file},
                          {"fileObjectId", file.objectId},
                          {"fileUrl", file.url}};
    co_await cloud().create(copyClass, row, rowKey);
    co_await removeRowsAndFiles(earlier, rowKey.action, 3);
    msg.text = hadCopy(pending.terms()) ? "更新云存档成功" : "上传云存档成功";
    copyStored = true;
    uploads.record(1);
    Journal::single->end(pending);
    save();
}

Task<> CloudSave::StartDownload() {
    const Offer offer = StartDownloadOffer();
    const auto running = download.task.tryEnter();
    if (!running || !begin(download, offer)) co_return;
    std::vector<Row> copies = co_await findOwnRows();
    std::erase_if(copies, std::not_fn(isCopy));
    if (!writesWait()) copyStored = !copies.empty();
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
    } catch (const NewerSave& error) {
        debugLog("Error downloading file: {}", error.what());
        fetchFailed = {.text = "云端的存档来自更新版本的游戏，请先更新游戏。本机的进度没有改动。"};
    } catch (const std::exception& error) {
        debugLog("Error downloading file: {}", error.what());
        fetchFailed = {.text = "没能取回完整的存档，本机的进度没有改动。"};
    }
    fetching.shown = false;
}

Task<> CloudSave::deleteSave() {
    const Offer offer = deleteSaveOffer();
    const auto running = deletion.task.tryEnter();
    if (!running || !begin(deletion, offer)) co_return;
    const std::vector<Row> rows = co_await findOwnRows();
    const Terms terms = termsOf(rows);
    copyStored.reset();
    Journal::Pending pending = co_await Journal::single->begin(Actions::deletion, terms);
    const std::string action = pending.key(1).action;
    co_await removeRowsAndFiles(rows, action, 1);
    msg.text = hadCopy(pending.terms()) ? "删除云存档成功" : noCopyMessage;
    copyStored = false;
    deletions.record(1);
    Journal::single->end(pending);
    save();
}

std::optional<std::string> CloudSave::writesWait() {
    return Journal::single->waitingFor({&Actions::upload, &Actions::deletion});
}

}  // namespace yunjie
