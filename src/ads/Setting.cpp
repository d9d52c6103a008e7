/*
 * Fills the panel from the player's record. Only a player with vipType "1" who declined ads gets
 * empty texts and hidden buttons. The cloud button is switched on here and never off.
 */
#include "ads/Setting.h"

#include "ads/DailyVideos.h"
#include "core/PlayerManager.h"

namespace yunjie {

void Setting::refreshSetting() {
    const bool ordinaryRecord = player().vipType.str() == "1";
    if (!ordinaryRecord || player().isLookAds) {
        cntText.text = fmt::format("今日已看广告次数:{0}/{1}", videosWatchedToday(), dailyVideoLimit());
        sayText.text = videoTerms() + "广告卡可立即刷新榜单，次日清零。";
    } else {
        cntText.text = sayText.text = "";
        jiazai.shown = guankan.shown = false;
    }
    if (player().playerData.reincarnationCnt >= cloudRebirths) yunButton.interactable = true;
}

}  // namespace yunjie
