/*
 * Pays the player the daily wage of their post. The offer decides whether a payment is due;
 * getReward asks it again, adds the wage, marks the day as used and then saves.
 */
#include "online/Reward.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/TaZhu.h"

namespace yunjie {

int currentPost() {
    const Int32 code = player().taZhuPuTongZhiWei;
    // The result indexes the wage and name tables, so a code outside them has to become none here.
    return code > Post::none && code <= Post::master ? code.get() : Post::none;
}

namespace {

constexpr std::string_view paidAlready = "今日已经领取过奖励了";

}  // namespace

Offer Reward::getRewardOffer() const {
    // The post may be about to change.
    return Offer()
        .unless(TaZhu::seatChangeWaits())
        .unless(currentPost() != Post::none, "暂无职位", "当前无职位,领取寂寞x1")
        .unless(!payday.usedToday(), "今日已领", std::string(paidAlready));
}

void Reward::getReward() {
    const Offer offer = getRewardOffer();
    // Once it has come to the day, the button goes off.
    if (offer.open() || offer.answer == paidAlready) rewardBt.interactable = false;
    if (offer.refuses(sayText.text)) return;
    const int post = currentPost();
    // The master, post 11, gets 15 contribution, 9 stones and 3 vouchers.
    player().playerData.contribute += wages[post].contribution;
    player().yinYangShi += wages[post].yinYangStones;
    player().guYongQuan += wages[post].vouchers;
    sayText.text = fmt::format("当前职位{},领取成功", postNames[post]);
    payday.use();
    save();
}

}  // namespace yunjie
