#pragma once

#include "ads/RewardedVideo.h"

namespace yunjie {

/// The video that pays diamonds, contribution and ad cards, so many times a day.
class RewardedAdsButton : public RewardedVideo {
public:
    explicit RewardedAdsButton(Advertising& advertising) : RewardedVideo(advertising, playAdsButton) {}

    /// The only step that notices a new day.
    void start() override;

    /// Nothing is left to load a video for once the day's videos are used up.
    Offer LoadRewardVideoAdOffer() const override;
    /// Refuses in silence at the day's limit.
    void PlayRewardVideoAd();
    Offer PlayRewardVideoAdOffer() const;
    void getAdsReward() override;

    Button loadAdsButton, playAdsButton{.interactable = false};
};

}  // namespace yunjie
