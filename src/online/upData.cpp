#include "online/upData.h"

#include "core/Limits.h"
#include "core/PlayerManager.h"
#include "online/StatsRow.h"

namespace yunjie {
namespace {

constexpr HoursWindow uploadWindow{"EndlessLvDate", std::chrono::hours(6)};

const std::string banClass = "Ban";

/// The operator marks a cheat by writing this floor into their stats row.
constexpr int cheatMarker = -1;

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
    if (co_await isListedAsBanned(id)) {
        player().ban = true;
        co_return;
    }
    co_await upEndless();
}

Task<> upData::upEndless() {
    const auto turn = uploads.tryEnter();
    if (!turn) co_return;
    const DateTime began = now();
    if (!uploadWindow.due()) {
        debugLog("未到上传时间");
        co_return;
    }

    const std::string id = co_await playerId();
    const std::vector<Row> own = co_await findWhere(statsClass, "userId", id);
    const CloudFields stats = ownStats(id);
    if (own.empty()) {
        co_await cloud().create(statsClass, stats);
    } else if (own.back().number(floorField) == cheatMarker) {
        co_await ban(id);
        co_return;
    } else {
        co_await cloud().update(statsClass, own.back().id, stats);
    }
    uploadWindow.use(began);
}

}  // namespace yunjie
