#pragma once

#include "ads/RewardedVideo.h"
#include "core/PlayerADD.h"

namespace yunjie {

/// The video that makes all allocated points free again, as often as the player likes. Its two buttons lie on the
/// attribute panel, and belong to it.
class RewardResetAdd : public RewardedVideo {
public:
    RewardResetAdd(Advertising& advertising, PlayerADD& points)
        : RewardedVideo(advertising, points.bt2), loadAdsButton(points.bt1), playAdsButton(points.bt2) {}

    void start() override;

    /// Without a video, the points are returned at once.
    void PlayRewardVideoAd();
    Offer PlayRewardVideoAdOffer() const;
    /// Both buttons stay dimmed for a player who declined ads.
    Offer LoadRewardVideoAdOffer() const override;
    void getAdsReward() override { PlayerADD::single->reSet(); }

    Button& loadAdsButton;
    Button& playAdsButton;
};

}  // namespace yunjie
