#include "ads/RewardResetAdd.h"

#include "core/PlayerManager.h"
#include "platform/services/DebugLog.h"

namespace yunjie {

void RewardResetAdd::start() {
    // The attribute panel turns both buttons off for a player who declined ads, and it may have started first.
    if (loadAdsButton.interactable) RewardedVideo::start();
}

Offer RewardResetAdd::LoadRewardVideoAdOffer() const { return {.terms = player().isLookAds ? "" : "已选择不看广告"}; }

Offer RewardResetAdd::PlayRewardVideoAdOffer() const {
    if (player().isNoAds) return {};
    const std::string terms = !player().isLookAds ? "已选择不看广告" : playAdsButton.interactable ? "" : "加载后可观看";
    return Offer{.terms = terms}.unless(isReady(), "广告尚未就绪", "未初始化").unless(hasAd(), "先加载视频");
}

void RewardResetAdd::PlayRewardVideoAd() {
    debugLog("点击播放按钮");
    if (player().isNoAds) return getAdsReward();
    if (const Offer offer = PlayRewardVideoAdOffer(); !offer.open()) return logRefusal(offer);
    showAd();
}

}  // namespace yunjie
