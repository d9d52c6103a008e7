/*
 * Loads and shows a banner, each step guarded by an offer. The offer to play builds on the offer
 * to load and also asks for a banner, so a load has to come first.
 */
#include "ads/BannerAds.h"

#include "platform/engine/Numbers.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {

Offer BannerAds::LoadRewardVideoAdOffer() const {
    return Offer().unless(service.initialised(), "广告尚未就绪", "The advertising service must be set up first");
}

Offer BannerAds::PlayRewardVideoAdOffer() const {
    return LoadRewardVideoAdOffer().unless(banner != nullptr, "先加载横幅", "Error: no banner is loaded");
}

bool BannerAds::refuses(const Offer& offer) {
    if (offer.open()) return false;
    debugLog("{}", offer.answer);
    return true;
}

void BannerAds::LoadRewardVideoAd() {
    if (refuses(LoadRewardVideoAdOffer())) return;
    // Destroys the old banner before its successor is made; assignment alone would keep it alive
    // until createBanner had returned.
    banner.reset();
    banner = service.createBanner(Int32(settings().number("ads.bannerSpaceId")));
    banner->load(ignoreNotice);
}

void BannerAds::PlayRewardVideoAd() {
    if (refuses(PlayRewardVideoAdOffer())) return;
    banner->show(ignoreNotice);
}

}  // namespace yunjie
