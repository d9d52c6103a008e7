/*
 * Builds the daily reward video on RewardedVideo. A load needs videos left today; a play needs a
 * ready service and a loaded ad as well. The reward goes through payVideoReward, at once for a
 * player with isNoAds and otherwise when the shown video closes.
 */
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

Offer RewardedAdsButton::LoadRewardVideoAdOffer() const {
    return Offer{.terms = "每看一次加载一次"}.unless(videosLeftToday(), "今日次数已用完");
}

Offer RewardedAdsButton::PlayRewardVideoAdOffer() const {
    const bool noVideo = player().isNoAds;
    return Offer{.terms = !playAdsButton.interactable ? "加载后可观看"
                          : noVideo                   ? "免看视频，直接领取"
                                                      : "看完即可领取"}
        .unless(isReady(), "广告尚未就绪", "未初始化")
        .unless(hasAd(), "先加载视频", "Error: no video is loaded")
        .unless(videosLeftToday(), "今日次数已用完");
}

void RewardedAdsButton::PlayRewardVideoAd() {
    debugLog("点击播放按钮");
    if (const Offer offer = PlayRewardVideoAdOffer(); !offer.open()) return logRefusal(offer);
    player().isNoAds ? getAdsReward() : showAd();
}

void RewardedAdsButton::getAdsReward() {
    payVideoReward();
    // The panel may not exist, hence the test. It is refreshed after the payment, so that it shows
    // the raised count.
    if (Setting::single) Setting::single->refreshSetting();
}

}  // namespace yunjie
