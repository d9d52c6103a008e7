#include "ads/BannerAds.h"

#include "platform/engine/Numbers.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {

void BannerAds::LoadRewardVideoAd() {
    if (!serviceIsReady()) return;
    banner.reset();
    banner = service.createBanner(Int32(settings().number("ads.bannerSpaceId")));
    banner->load(ignoreNotice);
}

void BannerAds::PlayRewardVideoAd() {
    if (!serviceIsReady()) return;
    if (!banner) return debugLog("Error: no banner is loaded");
    banner->show(ignoreNotice);
}

bool BannerAds::serviceIsReady() const {
    if (service.initialised()) return true;
    debugLog("The advertising service must be set up first");
    return false;
}

}  // namespace yunjie
