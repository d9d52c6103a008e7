#pragma once

#include "ads/RewardedVideo.h"

namespace yunjie {

/// The video that pays diamonds, contribution and ad cards, so many times a day.
class RewardedAdsButton : public RewardedVideo {
public:
    explicit RewardedAdsButton(Advertising& advertising) : RewardedVideo(advertising, playAdsButton) {}

    /// The only step that notices a new day.
    void start() override;

    void PlayRewardVideoAd();
    void getAdsReward() override;

    Button loadAdsButton, playAdsButton{.interactable = false};
};

}  // namespace yunjie
