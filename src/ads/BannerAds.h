#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Offer.h"
#include "platform/services/Advertising.h"

namespace yunjie {

/// The banner, which the player may load and show. It pays nothing.
class BannerAds : public Component {
public:
    explicit BannerAds(Advertising& advertising) : service(advertising) {}

    void LoadRewardVideoAd();
    void PlayRewardVideoAd();
    Offer LoadRewardVideoAdOffer() const;
    Offer PlayRewardVideoAdOffer() const;

private:
    /// What a refusal writes to the log.
    static bool refuses(const Offer& offer);

    Advertising& service;
    std::unique_ptr<Ad> banner;
};

}  // namespace yunjie
