#include "online/upData.h"

#include <algorithm>

#include "core/NickName.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/CheatMarker.h"
#include "online/StatsRow.h"
#include "online/StoreChange.h"

namespace yunjie {
namespace {

const std::string banClass = "Ban";

/// Rebirths and level. Until a grand rebirth, a game's standing only rises.
std::pair<Int64, Int64> standingOf(const Row& row) {
    const auto value = [&](std::string_view field) { return row.hasNumber(field) ? row.number(field) : Int64(0); };
    return {value(rebirthsField), value("Lv")};
}

std::string standingText(const Row& row) {
    const auto [rebirths, level] = standingOf(row);
    return fmt::format("{} {}", rebirths, level);
}

/// Whether the account plays another game, on another device, that is ahead of this one.
bool isFromAFurtherGame(const Row& stored, const Row& own) {
    if (prefs().getInt(upData::downloadedKey) == 1 || player().daMengCiShu > 0) return false;
    return standingOf(stored) > standingOf(own) && standingText(stored) != prefs().getString(upData::lastWrittenKey);
}

bool isMarked(const Row& row) { return row.hasNumber(floorField) && row.number(floorField) == cheatMarker; }

Task<bool> isListedAsBanned(std::string id) {
    const std::vector<Row> bans = co_await findWhere(banClass, "userId", id);
    co_return !bans.empty();
}

Task<> ban(std::string id) {
    player().ban = true;
    if (co_await isListedAsBanned(id)) co_return;
    const CloudFields fields{{"userId", id}};
    co_await cloud().create(banClass, fields);
}

}  // namespace

Task<> upData::checkAndUpload() {
    const std::string id = co_await playerId();
    co_await followStoreChange(id);
    if (co_await isListedAsBanned(id)) {
        player().ban = true;
        co_return;
    }
    if (!waitsForAName()) co_await upEndless();
}

bool upData::waitsForAName() const {
    const bool beingAsked = NickName::question.open() && !renameDialogWasClosed && player().name.str() == defaultName;
    return beingAsked && window.lastRun() == DateTime() && prefs().getInt(downloadedKey) == 0;
}

void upData::renameDialogClosed() {
    renameDialogWasClosed = true;
    if (!NickName::question.open()) window.makeDue();
    if (window.due()) spawn(checkAndUpload());
}

Task<> upData::upEndless() {
    const auto turn = uploads.tryEnter();
    if (!turn) co_return;
    const DateTime began = now();
    if (!window.due()) {
        debugLog("未到上传时间");
        co_return;
    }

    const std::string id = co_await playerId();
    const std::vector<Row> own = co_await findWhere(statsClass, "userId", id);
    const Row stats{.fields = ownStats(id)};
    if (own.empty()) {
        co_await cloud().create(statsClass, stats.fields);
    } else if (std::ranges::any_of(own, isMarked)) {
        co_await ban(id);
        co_return;
    } else if (isFromAFurtherGame(own.back(), stats)) {
        debugLog("The stats row is from a game that has come further, and stays");
        co_return;
    } else {
        co_await cloud().update(statsClass, own.back().id, stats.fields);
    }
    window.use(began);
    prefs().mark(lastWrittenKey, standingText(stats));
    if (prefs().getInt(downloadedKey) == 1) prefs().mark(downloadedKey, 0);
}

}  // namespace yunjie
