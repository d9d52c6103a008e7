/*
 * Takes an ad through loading, showing and closing, and pays through the derived class's
 * getAdsReward. The playing flag is set by a successful show and cleared by the first close, which
 * alone pays. showAd uses the ad without a test, so its callers must have made sure that one was
 * loaded.
 */
#include "ads/RewardedVideo.h"

#include "core/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Settings.h"

namespace yunjie {

RewardedVideo::RewardedVideo(Advertising& advertising, Button& play)
    : service(advertising), playButton(play), _adId(settings().number("ads.videoSpaceId")) {}

void RewardedVideo::start() { playButton.interactable = player().isNoAds; }

Task<> RewardedVideo::LoadRewardVideoAd() {
    debugLog("点击加载按钮");
    if (!LoadRewardVideoAdOffer().open()) co_return;
    if (!serviceIsReady()) {
        while (!service.initialised()) co_await engine().nextFrame();
    }
    // The old ad goes before the new one is made, and playing is cleared with it, since its close
    // will no longer be heard.
    ad.reset();
    playing = false;
    ad = service.createRewardedVideo(_adId);
    ad->load(listener());
}

void RewardedVideo::logRefusal(const Offer& offer) {
    if (!offer.answer.empty()) debugLog("{}", offer.answer);
}

bool RewardedVideo::serviceIsReady() const {
    if (service.initialised()) return true;
    debugLog("未初始化");
    return false;
}

void RewardedVideo::showAd() {
    if (ad->show(listener())) playing = true;
    playButton.interactable = false;
}

AdListener RewardedVideo::listener() {
    // Holds the ad weakly: a shared pointer in here would keep it alive after the reset, and
    // expired() would never turn true.
    return [this, source = std::weak_ptr(ad)](AdNotice notice) {
        if (!source.expired()) hear(notice);
    };
}

void RewardedVideo::hear(AdNotice notice) {
    if (notice == AdNotice::loaded) {
        playButton.interactable = true;
        debugLog("获取广告成功，可以展示广告");
    } else if (notice == AdNotice::cached) {
        debugLog("激励视频被 Cache 完毕");
    } else if (notice == AdNotice::closed && playing) {
        playing = false;  // one showing pays once, however often it is said to close
        getAdsReward();
    }
}

}  // namespace yunjie
