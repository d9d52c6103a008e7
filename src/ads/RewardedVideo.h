#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"
#include "platform/services/Advertising.h"

namespace yunjie {

/// A video that the player loads with one button and plays with another. It pays when it closes, however early.
class RewardedVideo : public Component {
public:
    void start() override;

    /// Made anew during its video, the component would never hear that the video closed.
    bool busy() const override { return playing || Component::busy(); }

    /// Waits for the service if need be, and replaces the ad with a new one. Refuses in silence by its offer.
    Task<> LoadRewardVideoAd();
    virtual Offer LoadRewardVideoAdOffer() const = 0;

    virtual void getAdsReward() = 0;

protected:
    RewardedVideo(Advertising& advertising, Button& play);

    /// Says so in the debug log when it is not.
    bool serviceIsReady() const;
    /// Without a word in the log, for an offer.
    bool isReady() const { return service.initialised(); }
    bool hasAd() const { return ad != nullptr; }
    /// A play that is refused says why in the log, where its rule has a line for that.
    static void logRefusal(const Offer& offer);
    void showAd();

private:
    /// Hears the current ad, and falls deaf once that is disposed of.
    AdListener listener();
    void hear(AdNotice notice);

    Advertising& service;
    Button& playButton;
    const Int32 _adId;
    std::shared_ptr<Ad> ad;
    bool playing = false;
};

}  // namespace yunjie
