/*
 * Plays ads on frame time. Most notices are appointments that `after` queues and `update` runs
 * once their seconds are used up. An ad asks `put` for its stage, which holds it until the stage
 * is closed or the ad is destroyed. Stages and appointments only point at ads, so a dying ad must
 * be forgotten by both.
 */
#include "platform/standins/LocalAds.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Services.h"

namespace yunjie {
namespace {

struct Shot {
    const char *backdrop, *actor, *caption;
};

/// A video is the next few of these.
constexpr Shot reel[] = {
    {"arena0", "slimeKing", "迷惘之塔，一切从史莱姆开始"}, {"arena1", "crimeDomainOctopus", "征服迷惘，踏入罪域"},
    {"arena2", "kuloutongling", "葬地的亡者从不安眠"},     {"arena3", "dixingmoshen", "地星深处，魔神正在苏醒"},
    {"arenaEndless", "endless4", "无尽之路，你能走多远"},  {"arenaSky", "worldBoss", "与众同行，合力讨伐世界首领"},
};
constexpr std::size_t shotsInAVideo = 2;

}  // namespace

class LocalAds::LocalAd final : public Ad {
public:
    LocalAd(LocalAds& maker, Stage& place) : service(maker), stage(place) {}
    // Cancels the callbacks that still point at this ad, and empties its stage without a closed
    // notice.
    ~LocalAd() override { service.forget(*this); }

    void load(AdListener listener) override {
        service.after(loadSeconds, this, [this, listener] {
            showable = true;
            listener(AdNotice::loaded);
        });
        // Queued second with the same delay, so `cached` comes after `loaded`: `update` takes the
        // first due appointment in the list.
        if (isVideo()) service.after(loadSeconds, this, [listener] { listener(AdNotice::cached); });
    }

    bool show(AdListener listener) override {
        if (!showable || !service.put(*this, stage, std::move(listener))) return false;
        // A video must be loaded again before its next showing, while a banner stays showable. A
        // refused `show` returns earlier and changes nothing.
        showable = !isVideo();
        return true;
    }

private:
    bool isVideo() const { return &stage == &service.video; }

    LocalAds& service;
    Stage& stage;
    bool showable = false;
};

void LocalAds::setUp(const AdConfiguration&, const PrivacyAnswers&) {
    after(setUpSeconds, nullptr, [this] { ready = true; });
}

void LocalAds::report(const std::vector<UserAction>&, AdListener listener) {
    after(0, nullptr, [listener] { listener(AdNotice::reported); });
}

std::unique_ptr<Ad> LocalAds::createRewardedVideo(std::int32_t) { return std::make_unique<LocalAd>(*this, video); }

std::unique_ptr<Ad> LocalAds::createBanner(std::int32_t) { return std::make_unique<LocalAd>(*this, banner); }

void LocalAds::after(float seconds, const Ad* ad, std::function<void()> run) {
    appointments.push_back({seconds, ad, std::move(run)});
}

bool LocalAds::put(const Ad& ad, Stage& stage, AdListener listener) {
    if (stage.ad) return false;
    stage.ad = &ad;
    stage.listener = listener;
    stage.object.shown = true;
    // Queued even with no delay, so that the listener hears of it from `update` and not from
    // inside `show`.
    after(0, &ad, [listener] { listener(AdNotice::shown); });
    if (&stage == &video) {
        ++videosShown;
        secondsPlayed = 0;
        drawVideo();
    }
    return true;
}

void LocalAds::forget(const Ad& ad) {
    std::erase_if(appointments, [&](const Appointment& appointment) { return appointment.ad == &ad; });
    for (Stage* stage : {&video, &banner}) {
        if (stage->ad == &ad) *stage = {};
    }
}

void LocalAds::update() {
    for (Appointment& appointment : appointments) appointment.secondsLeft -= deltaTime();
    // One at a time, since a listener may dispose of an ad or load another.
    for (;;) {
        const auto due = std::ranges::find_if(appointments, [](const auto& next) { return next.secondsLeft <= 0; });
        if (due == appointments.end()) break;
        // Taken out of the list before it runs, since the callback may add or erase appointments
        // and so invalidate `due`. One that it adds with no delay still runs in this frame.
        const auto run = std::move(due->run);
        appointments.erase(due);
        run();
    }
    // Stops at the full length, so that the closing notices of a video are queued once.
    if (video.ad && secondsPlayed < videoSeconds) playFrame();
}

void LocalAds::playFrame() {
    secondsPlayed = std::min(secondsPlayed + deltaTime(), videoSeconds);
    drawVideo();
    if (secondsPlayed < videoSeconds) return;
    for (const AdNotice notice : {AdNotice::completed, AdNotice::rewardVerified}) {
        after(0, video.ad, [listener = video.listener, notice] { listener(notice); });
    }
}

void LocalAds::drawVideo() {
    progress.value = secondsPlayed / videoSeconds;
    // Rounded up: after 3.2 of 5 seconds it shows 2, and the closing text waits until nothing is
    // left.
    const int secondsLeft = static_cast<int>(std::ceil(videoSeconds - secondsPlayed));
    countdown.text = secondsLeft > 0 ? fmt::format("还剩{}秒", secondsLeft) : "播放完毕";

    // Half of the time goes to each of the two shots. At the very end the product is 2, which is
    // held to the last index, 1.
    const auto shotInVideo = std::min(static_cast<std::size_t>(progress.value * shotsInAVideo), shotsInAVideo - 1);
    // `put` counts the video before it draws, so the first one starts at index 0. The fourth
    // starts at 3 * 2 = 6, which wraps round to 0.
    const Shot& shot = reel[((videosShown - 1) * shotsInAVideo + shotInVideo) % std::size(reel)];
    backdrop.name = fmt::format("scenery/{}", shot.backdrop);
    actor.name = fmt::format("monsters/{}", shot.actor);
    caption.text = shot.caption;
}

void LocalAds::closeVideo() {
    // Called through a copy, since the listener may destroy its ad, and `forget` would then reset
    // the stage that holds the listener.
    if (video.ad && secondsPlayed < videoSeconds) AdListener(video.listener)(AdNotice::skipped);
    video.close();
}

void LocalAds::Stage::close() {
    // The stage is emptied before the listener hears of it, so the listener may show another ad
    // there at once. Closing an empty stage tells no one.
    if (const AdListener toTell = std::exchange(*this, {}).listener) toTell(AdNotice::closed);
}

}  // namespace yunjie
