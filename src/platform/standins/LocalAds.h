#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/services/Advertising.h"

namespace yunjie {

/// Stands in for an advertising service: its videos and its banner are the game's own art. It sends nothing and
/// collects nothing, whatever it is allowed. Its time is the frames', and it leaves the dice alone.
class LocalAds : public Component, public Advertising {
public:
    static constexpr float setUpSeconds = 0.3f, loadSeconds = 0.3f, videoSeconds = 5;

    void setUp(const AdConfiguration&, const PrivacyAnswers&) override;
    bool initialised() const override { return ready; }
    void report(const std::vector<UserAction>&, AdListener listener) override;
    std::unique_ptr<Ad> createRewardedVideo(std::int32_t) override;
    std::unique_ptr<Ad> createBanner(std::int32_t) override;

    void update() override;

    /// A place on the screen that shows one ad at a time.
    class Stage {
    public:
        /// The player has closed it.
        void close();

        Object object;

    private:
        friend class LocalAds;

        const Ad* ad = nullptr;
        AdListener listener;
    };

    Stage video, banner;

    /// Closes the video, as skipped if it had not ended.
    void closeVideo();

    Picture backdrop, actor;
    Label caption, countdown;
    Slider progress;

private:
    class LocalAd;

    struct Appointment {
        float secondsLeft;
        /// Disposing of this ad cancels it.
        const Ad* ad;
        std::function<void()> run;
    };

    void after(float seconds, const Ad* ad, std::function<void()> run);
    bool put(const Ad& ad, Stage& stage, AdListener listener);
    void forget(const Ad& ad);
    void playFrame();
    void drawVideo();

    bool ready = false;
    std::vector<Appointment> appointments;
    float secondsPlayed = 0;
    std::size_t videosShown = 0;
};

}  // namespace yunjie
