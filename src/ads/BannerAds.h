#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/services/Advertising.h"

namespace yunjie {

/// The banner, which the player may load and show. It pays nothing.
class BannerAds : public Component {
public:
    explicit BannerAds(Advertising& advertising) : service(advertising) {}

    void LoadRewardVideoAd();
    void PlayRewardVideoAd();

    bool hasBanner() const { return banner != nullptr; }

private:
    bool serviceIsReady() const;

    Advertising& service;
    std::unique_ptr<Ad> banner;
};

}  // namespace yunjie
