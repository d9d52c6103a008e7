// What the game tells an advertising service, and how it bears one that misbehaves.
#include "ads/AdsInitializer.h"
#include "ads/RewardedAdsButton.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

/// Keeps all that it is given, listeners included, even past an ad's disposal.
struct RecordingService : Advertising {
    struct RecordingAd : Ad {
        explicit RecordingAd(RecordingService& maker) : service(maker) {}
        // Loading only keeps the listener, so a test chooses which notices arrive, in what order
        // and how often.
        void load(AdListener listener) override { service.loads.push_back(listener); }
        bool show(AdListener listener) override {
            service.showings.push_back(listener);
            return true;
        }

        // What is recorded lives in the service and not in the ad, so a listener can still be
        // called after its ad is destroyed.
        RecordingService& service;
    };

    void setUp(const AdConfiguration& given, const PrivacyAnswers& answers) override {
        configuration = given;
        privacy = answers;
    }
    bool initialised() const override { return true; }
    void report(const std::vector<UserAction>& actions, AdListener) override { reported = actions; }
    std::unique_ptr<Ad> createBanner(std::int32_t) override { return nullptr; }
    std::unique_ptr<Ad> createRewardedVideo(std::int32_t spaceId) override {
        space = spaceId;
        return std::make_unique<RecordingAd>(*this);
    }

    AdConfiguration configuration;
    PrivacyAnswers privacy;
    std::vector<UserAction> reported;
    std::int32_t space = 0;
    std::vector<AdListener> loads, showings;
};

}  // namespace

class AdService : public GameTest {
protected:
    // The space id is in the configuration before the button exists, so whichever step reads it
    // finds 77.
    AdService() {
        config.set("ads.videoSpaceId", "77");
        video.emplace(service).start();
    }

    // No loaded notice is sent between the two calls, so the showing is asked for while the load
    // is still unanswered. The first call's listeners are at index 0, the second's at index 1.
    void loadAndPlay() {
        video->spawn(video->LoadRewardVideoAd());
        video->PlayRewardVideoAd();
    }

    RecordingService service;
    std::optional<RewardedAdsButton> video;
};

TEST_F(AdService, IsToldTheOperatorsIdentitiesAndOneReport) {
    config.set("ads.mediaId", "42");
    config.set("store.clientId", "ours");
    // The 999 microseconds at the end must be cut off, not rounded up: the report below expects
    // 1'772'442'000'123 milliseconds in all three entries.
    clock.time = {1'772'442'000'123'999us};
    AdsInitializer(service).start();
    loadAndPlay();

    EXPECT_EQ(service.configuration.mediaId, 42);
    EXPECT_EQ(service.configuration.clientId, "ours");
    EXPECT_EQ(service.configuration.mediaKey.size(), 64u);
    EXPECT_EQ(service.space, 77);
    EXPECT_FALSE(service.privacy.mayUseLocation);
    constexpr std::int64_t time = 1'772'442'000'123;
    EXPECT_EQ(service.reported, (std::vector<UserAction>{{0, time, 0, 0}, {1, time, 1000, 1}, {2, time, 2000, 0}}));
}

TEST_F(AdService, OnlyTheFirstClosedNoticeOfAShowingPays) {
    using enum AdNotice;
    loadAndPlay();
    service.loads[0](loadError);
    // None of these may pay, not even completed or rewardVerified. The load error, arriving late,
    // must not bring the button back either.
    for (const AdNotice notice : {shown, skipped, completed, rewardVerified, videoError}) service.showings[0](notice);
    EXPECT_EQ(base().diamond, 0);
    EXPECT_FALSE(video->playAdsButton.interactable);

    service.showings[0](closed);
    // A repeated notice must find the reward already given: paying again would make 1800.
    service.showings[0](closed);
    EXPECT_EQ(base().diamond, 900);
    EXPECT_FALSE(video->busy());
}

TEST_F(AdService, ADisposedAdIsNotHeard) {
    loadAndPlay();
    // The second load replaces the first ad, whose listeners the service still holds at index 0.
    // Calling those must neither enable the button nor pay.
    loadAndPlay();
    service.loads[0](AdNotice::loaded);
    service.showings[0](AdNotice::closed);
    EXPECT_FALSE(video->playAdsButton.interactable);

    // The button is destroyed while its second showing is still open. The listener must notice
    // that, or it would touch an object that no longer exists.
    video.reset();
    service.showings[1](AdNotice::closed);
    EXPECT_EQ(base().diamond, 0);
}

}  // namespace yunjie::test
