/*
 * Builds everything in the scene that has to do with ads. One local ad service is added first and
 * handed by reference to the initializer, the reward video, the reset video and the banner, so
 * they all work on the same service object. The reward video grants what nextRewardLine announces,
 * while the reset video works on the point sheet instead. The question about watching ads has its
 * own entry point, because its dialog is added near the end of the scene to lie above the other
 * panels.
 */
#include "ads/AdsInitializer.h"
#include "ads/BannerAds.h"
#include "ads/DailyVideos.h"
#include "ads/LookAdsChoice.h"
#include "ads/RewardResetAdd.h"
#include "ads/RewardedAdsButton.h"
#include "ads/Setting.h"
#include "ads/Voice.h"
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/SoundManager.h"
#include "core/Towers.h"
#include "platform/engine/Scene.h"
#include "platform/standins/LocalAds.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

using enum Panel::Kind;

// Returns a reference to the component that the scene holds, not to the local handle, so callers
// may keep it after this function ends. The closures below copy the handle for the same reason.
Advertising& wireLocalAds(Scene& scene) {
    const auto local = scene.add<LocalAds>("AdVideo");
    EXPOSE(local, backdrop, actor, caption, countdown, progress);
    // Serves both as the button's action and as the panel's closed callback, so both ways out of
    // the video go through closeVideo.
    const auto closeVideo = [local] { local->closeVideo(); };
    local.action("close", closeVideo);
    scene.addPanel(
        {.name = "AdVideo", .view = "ads/Video", .kind = dialog, .object = &local->video.object, .closed = closeVideo});

    const auto banner = scene.add("AdBanner");
    banner.control("strip", local->banner.object);
    banner.words("slogan", "{}座魔塔，无尽云阶，离线也在成长", Const::numeral(towers.size()));
    banner.action("close", [local] { local->banner.close(); });
    return *local;
}

std::string nextRewardLine() {
    // Has to come before the reward is looked up: with no video left today there is no next reward
    // to announce.
    if (!videosLeftToday()) return "今日次数已用完，明天再来";
    const VideoReward reward = nextVideoReward();
    std::string line = fmt::format("下一次可得：{}钻石", reward.diamonds);
    // Parts that are zero are left out. A reward of 10 diamonds, 0 contribution and 1 card reads
    // "下一次可得：10钻石、1张广告卡".
    if (reward.contribution > 0) line += fmt::format("、{}点贡献", reward.contribution);
    if (reward.adCards > 0) line += fmt::format("、{}张广告卡", reward.adCards);
    return line;
}

void wireRewardVideo(Scene& scene, Advertising& service) {
    const auto video =
        scene.add<RewardedAdsButton>("RewardedAdsButton", std::ref(service)).startsWith("Setting", Renew::onANewDay);
    EXPOSE(video, LoadRewardVideoAd, PlayRewardVideoAd, getAdsReward, loadAdsButton, playAdsButton);
    video.readout("nextReward", nextRewardLine);
}

void wireResetVideo(Scene& scene, Advertising& service) {
    // Dereferences PlayerADD::single during wiring, so wireCharacter, which adds that component,
    // must have run before.
    const auto video =
        scene.add<RewardResetAdd>("RewardResetAdd", std::ref(service), std::ref(*PlayerADD::single)).startsWith("Hero");
    EXPOSE(video, LoadRewardVideoAd, PlayRewardVideoAd, getAdsReward);
    video.control("loadAdsButton", video->loadAdsButton);
    video.control("playAdsButton", video->playAdsButton);
    video.readout("howTo", [] {
        // Tested first, so a player who declined ads gets this line even when isNoAds is set. The
        // two texts below are for players who accepted them.
        if (!player().isLookAds) return "你选择了不看广告，无法用视频重置加点。";
        return player().isNoAds ? "免看视频，已加的点数全部退回，不限次数。"
                                : "先加载再观看，已加的点数全部退回，不限次数。";
    });
}

void wireSettings(Scene& scene) {
    scene.addPanel({.name = "Setting", .view = "ads/Setting", .parent = "More"});
    const auto setting = scene.add<Setting>("Setting").startsWith("Setting", Renew::atEachOpening);
    EXPOSE(setting, refreshSetting, cntText, sayText, yunButton, jiazai, guankan);

    // Voice works on the SoundManager's own object through the reference, so wireFrameRateAndSound
    // must have added the SoundManager by now.
    const auto voice = scene.add<Voice>("Voice", std::ref(SoundManager::single->go)).shownOn("Setting");
    EXPOSE(voice, setVoice, bt);
    voice.control("go", voice->go);
}

}  // namespace

void wireAds(Scene& scene) {
    // First, so that it outlives the components that hold its ads.
    Advertising& service = wireLocalAds(scene);
    scene.add<AdsInitializer>("AdsInitializer", std::ref(service));

    // Before the settings, so that a new day has begun by the time they write the count line.
    wireRewardVideo(scene, service);
    wireSettings(scene);
    wireResetVideo(scene, service);

    const auto banner = scene.add<BannerAds>("BannerAds", std::ref(service)).shownOn("Setting");
    EXPOSE(banner, LoadRewardVideoAd, PlayRewardVideoAd);
}

void wireAdsQuestion(Scene& scene) {
    const auto choice = scene.add<LookAdsChoice>("LookAdsChoice");
    EXPOSE(choice, yes, no, obj);
    // The dialog uses the component's obj as its own object, so both refer to one shown state and
    // there is no second flag to keep in step.
    scene.addPanel({.name = "AdsQuestion", .view = "ads/Question", .kind = question, .object = &choice->obj});
}

}  // namespace yunjie
