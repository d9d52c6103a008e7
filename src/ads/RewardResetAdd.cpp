#include "ads/RewardResetAdd.h"

#include "core/PlayerManager.h"
#include "platform/services/DebugLog.h"

namespace yunjie {

void RewardResetAdd::start() {
    // The attribute panel turns both buttons off for a player who declined ads, and it may have started first.
    if (loadAdsButton.interactable) RewardedVideo::start();
}

void RewardResetAdd::PlayRewardVideoAd() {
    debugLog("点击播放按钮");
    if (player().isNoAds) return getAdsReward();
    if (serviceIsReady() && hasAd()) showAd();
}

}  // namespace yunjie
