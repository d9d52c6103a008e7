#include "ads/RewardedAdsButton.h"

#include "ads/DailyVideos.h"
#include "ads/Setting.h"
#include "core/PlayerManager.h"
#include "platform/services/DebugLog.h"

namespace yunjie {

void RewardedAdsButton::start() {
    RewardedVideo::start();
    beginVideoDay();
    debugLog("调用！！！");
}

void RewardedAdsButton::PlayRewardVideoAd() {
    debugLog("点击播放按钮");
    if (!serviceIsReady()) return;
    if (!hasAd()) return debugLog("Error: no video is loaded");
    if (!videosLeftToday()) return;
    player().isNoAds ? getAdsReward() : showAd();
}

void RewardedAdsButton::getAdsReward() {
    payVideoReward();
    if (Setting::single) Setting::single->refreshSetting();
}

}  // namespace yunjie
