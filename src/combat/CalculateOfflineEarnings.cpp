/*
 * Turns the time since logout into a number of fights and pays their drops and package points. The
 * time is first banked in the save, then converted at a fixed rate, and the bank is emptied at the
 * end. A second call would measure from the same logout time unless that has been renewed in
 * between.
 */
#include "combat/CalculateOfflineEarnings.h"

#include <algorithm>

#include "combat/Fight.h"
#include "core/Attributes.h"
#include "core/PlayerManager.h"

namespace yunjie {
namespace {

constexpr int mostBankedSeconds = 48 * 3600;
constexpr float fightsPerSecond = 0.5f;
constexpr int packagePoints = 15;

/// Custom package 2 pays offline only until its running total has passed this.
constexpr int packageTotalLimit = 99'999'999;

}  // namespace

void grantPackageAttributes(Int64 count) {
    raiseAttributes(player().playerData, packagePoints * count);
    player().dingZhi2JiChuSiWeiDiaoLuoShangXian += packagePoints * count;
}

void CalculateOfflineEarnings::calculateOfflineTime(DateTime logoutTime) {
    Data::PlayerData& base = player().playerData;
    timeSinceLastLogin = now() - logoutTime;
    const double away = std::chrono::duration<double>(timeSinceLastLogin).count();
    // With offlineMult 1, an hour away counts as 7200 seconds. A clock set back gives a negative
    // span, which counts as 0.
    const Int64 seconds = std::clamp<Int64>(toInt64(away * (base.offlineMult + 1)), 0, mostBankedSeconds);
    base.offlineTime = std::min(base.offlineTime + toFloat(seconds), toFloat(mostBankedSeconds));
}

void CalculateOfflineEarnings::calOfflineTimeGet() {
    Data::PlayerSaveData& save = player();
    calculateOfflineTime(save.logoutTime);
    const Int32 fights = toInt64(save.playerData.offlineTime * fightsPerSecond);
    for (int i = 0; i < fights; ++i) Fight::single->awardGenerationForOffline();
    // The limit is tested before the grant, so the last one may pass it: 100 fights add 1500
    // points at once.
    if (save.dingZhi2 && save.dingZhi2JiChuSiWeiDiaoLuoShangXian <= packageTotalLimit) grantPackageAttributes(fights);
    save.playerData.fightCntForOffline = fights;
    save.playerData.offlineTime = 0;
}

}  // namespace yunjie
