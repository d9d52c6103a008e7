#include "online/Reward.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/TaZhu.h"

namespace yunjie {

int currentPost() {
    const Int32 code = player().taZhuPuTongZhiWei;
    return code > Post::none && code <= Post::master ? code.get() : Post::none;
}

void Reward::getReward() {
    // The post may be about to change, and its button says so.
    if (TaZhu::seatChangeWaiting()) return;
    const int post = currentPost();
    if (post == Post::none) {
        sayText.text = "当前无职位,领取寂寞x1";
        return;
    }
    rewardBt.interactable = false;
    if (payday.usedToday()) {
        sayText.text = "今日已经领取过奖励了";
        return;
    }
    player().playerData.contribute += wages[post].contribution;
    player().yinYangShi += wages[post].yinYangStones;
    player().guYongQuan += wages[post].vouchers;
    sayText.text = fmt::format("当前职位{},领取成功", postNames[post]);
    payday.use();
    save();
}

}  // namespace yunjie
