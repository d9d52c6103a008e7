/*
 * Counts the day's videos and works out and pays what the next one is worth. payVideoReward asks
 * nextVideoReward before it raises a count, so the payment is the one that was announced.
 * beginVideoDay puts both counts back to 0 when videoDay was not yet used today.
 */
#include "ads/DailyVideos.h"

#include "core/Limits.h"
#include "core/PlayerSaveProgress.h"
#include "core/Rewards.h"

namespace yunjie {
namespace {

constexpr DailyLimit videoDay{"beforeAdsDate"};
constexpr DailyCount watched{"adsCnt", videoDay}, contributed{"contribute", videoDay};

constexpr int baseLimit = 10;
constexpr int baseDiamonds = 900;
constexpr int contributionPoints = 3, videosWithContribution = 5;
constexpr int firstVideoWithCard = 6, lastVideoWithCard = 11, cardsPerVideo = 1;

void countOneMore(const DailyCount& counter) { counter.setCount(Int32(counter.count()) + 1); }

}  // namespace

int videosWatchedToday() { return watched.count(); }

Int64 dailyVideoLimit() { return player().adsADDCnt + baseLimit; }

VideoReward nextVideoReward() {
    // Numbers the next video, one past those watched: after 5 it is video 6, the first with a
    // card, and after 11 it is video 12, which has none.
    const Int64 number = Int64(watched.count()) + 1;
    return {.diamonds = toInt64(boostedDiamonds(baseDiamonds)),
            .contribution = contributed.count() < videosWithContribution ? contributionPoints : 0,
            .adCards = number >= firstVideoWithCard && number <= lastVideoWithCard ? cardsPerVideo : 0};
}

std::string videoTerms() {
    // The card range is cut at the day's limit: with an adsADDCnt of 0 the limit is 10, and the
    // text says 6 to 10 instead of 6 to 11.
    return fmt::format("每次都得钻石；每天前{}次另得{}点贡献，第{}至{}次另得{}张广告卡。", videosWithContribution,
                       contributionPoints, firstVideoWithCard, std::min<Int64>(lastVideoWithCard, dailyVideoLimit()),
                       cardsPerVideo);
}

void payVideoReward() {
    const VideoReward reward = nextVideoReward();
    ++player().statistics.adsCnt;
    player().playerData.diamond += reward.diamonds;
    player().playerData.contribute += reward.contribution;
    // Raised only when contribution was paid, so this count stops at 5.
    if (reward.contribution > 0) countOneMore(contributed);
    player().adsCard += reward.adCards;
    countOneMore(watched);
    save();
}

void beginVideoDay() {
    if (videoDay.usedToday()) return;
    contributed.setCount(0);
    watched.record(0);
}

}  // namespace yunjie
