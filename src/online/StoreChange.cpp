#include "online/StoreChange.h"

#include "core/PlayerManager.h"
#include "online/ShelterRow.h"

namespace yunjie {
namespace {

/// The stored text that holds the player id under which the record's lists were fetched. Each store draws its ids at
/// random, so this tells the stores apart too, whatever their addresses.
constexpr std::string_view fetchedAsKey = "fetchedAs";

void forgetWhatWasFetched() {
    Data::PlayerSaveData& record = player();
    Board::forget(floorBoard);
    Board::forget(rebirthBoard);
    record.TaZhuNames = {};
    record.jinDuText = {};
    if (record.taZhuPuTongZhiWei >= Post::firstGuard) record.taZhuPuTongZhiWei = Post::none;
    record.bossHP = record.bossMaxHP = 0;
    endMembership(record);
    for (const HoursWindow& window : syncWindows) window.makeDue();
    prefs().mark(upData::lastWrittenKey, "");
}

Task<bool> hasChanged(std::string playerId) {
    const bool noted = prefs().find(fetchedAsKey);
    if (noted && prefs().getString(fetchedAsKey) != playerId) co_return true;

    // The id does not tell if the private store was replaced, and earlier versions did not note it. But no player can
    // remove a stats row, so one that was uploaded and is not here went somewhere else.
    const bool uploaded =
        noted ? !prefs().getString(upData::lastWrittenKey).empty() : upData::window.lastRun() != DateTime();
    if (!uploaded) co_return false;
    const std::vector<Row> own = co_await findWhere(statsClass, "userId", playerId);
    co_return own.empty();
}

}  // namespace

Task<> followStoreChange(std::string playerId) {
    const bool changed = co_await hasChanged(playerId);
    prefs().mark(fetchedAsKey, playerId);
    if (!changed) co_return;
    forgetWhatWasFetched();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    if (const ShelterRow* home = shelterListing(shelters, playerId)) player().helpIdForMe = home->shelterNumber();
}

}  // namespace yunjie
