/*
 * Readies the loaded record for play: offline earnings are paid, old ad cards dropped, and the
 * bonuses worked out from the cards that are still valid. The save has to be loaded before `start`
 * runs, since a later load would overwrite all of this.
 */
#include "core/PlayerManager.h"

#include "core/Limits.h"

namespace yunjie {
namespace {

constexpr DailyLimit adCardReset{"clearAdsCard"};

// The table fills these by position, so the members must keep their order.
struct CardBonus {
    int equiBageCap, adsADDCnt, equiBarADDCnt;
    float endDmgMult;
    int starDigCnt, endlessSubCnt;
};

/// By the yearly, the quarterly and the monthly card.
constexpr CardBonus cardBonuses[2][2][2] = {
    {{{100, 0, 0, 0, 0, 0}, {300, 7, 0, 0.2f, 1, 10}}, {{400, 7, 1, 0.3f, 2, 10}, {600, 14, 1, 0.5f, 3, 20}}},
    {{{600, 7, 2, 0.4f, 3, 20}, {800, 14, 2, 0.6f, 4, 30}}, {{900, 14, 3, 0.7f, 5, 30}, {1100, 21, 3, 0.9f, 6, 40}}},
};

}  // namespace

void PlayerManager::start() {
    keepAcrossScenes();
    calOfflineTimeGet();
    clearAdsCard();
    prefs().set(admittedKey, 1);
    // Has to come before `calCardAdd`, which picks its table row by the three flags set here.
    refreshVipTime();
    calCardAdd();
}

void PlayerManager::clearAdsCard() {
    if (adCardReset.usedToday()) return;
    player.adsCard = 0;
    adCardReset.use();
}

void PlayerManager::refreshVipTime() {
    player.isMonth = now() < player.monthEndTime;
    player.isSeason = now() < player.seasonEndTime;
    player.isYear = now() < player.yearEndTime;
}

void PlayerManager::calCardAdd() {
    // Works on a copy and then overwrites the record's fields, so repeated calls do not add up.
    // Quarterly and monthly card together pick {600, 14, 1, 0.5, 3, 20}; `isEND` makes that {1600,
    // 31, 3, 1.0, 8, 70}, where the third value is set, not added to.
    CardBonus bonus = cardBonuses[player.isYear][player.isSeason][player.isMonth];
    if (player.isEND) {
        bonus.equiBageCap += 1000;
        bonus.adsADDCnt += 17;
        bonus.equiBarADDCnt = 3;
        bonus.endDmgMult += 0.5f;
        bonus.starDigCnt += 5;
        bonus.endlessSubCnt += 50;
    }
    if (player.dingZhi1 || player.dingZhi3) {
        bonus.starDigCnt += 10;
        bonus.adsADDCnt += 100;
        player.dingZhi1zuanShiAdd = 220;
    }
    if (player.dingZhi2) bonus.starDigCnt += 5;

    player.playerData.equiBageCap = bonus.equiBageCap;
    player.adsADDCnt = bonus.adsADDCnt;
    player.equiBarADDCnt = bonus.equiBarADDCnt;
    player.endDmgMult = bonus.endDmgMult;
    player.starDigCnt = bonus.starDigCnt;
    player.endlessSubCnt = bonus.endlessSubCnt;
}

}  // namespace yunjie
