/*
 * Runs the daily challenge: opening the panel fixes the day's boss, and a fight computes one blow,
 * logs it, pays the success or failure prize, uses up the day and saves. The fight keeps the boss
 * chosen at opening, but its terms and damage are read when the fight starts.
 */
#include "progression/WorldBoss.h"

#include "combat/Blows.h"
#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {

void WorldBoss::refreshPanel() {
    boss = WeekdayBoss::on(now().localWeekday());
    for (int index = 0; index < std::ssize(bossTexts); ++index) {
        const std::string name = WeekdayBoss{index}.name();
        bossTexts[index].text =
            index == WeekdayBoss::guardian ? name : fmt::format("{}:{}", WeekdayBoss::species[index], name);
        dayButtons[index].interactable = index == boss.index;
    }
}

Offer WorldBoss::fightOffer() const {
    const int rebirths = weekdayBossGate.rebirths;
    return Offer{.terms = fmt::format("{}，失败也有奖励", DailyLimit::onceADay)}
        .unless(weekdayBossGate.open(), fmt::format("{}转后开启", rebirths),
                fmt::format("{}转之后再来吧,现在的你太弱小了", rebirths))
        .unless(!limit.usedToday(), "今日已挑战", "今日挑战过该BOSS啦,明日再战!");
}

void WorldBoss::fight() {
    // Read once, so the day's use is recorded at the time the fight began.
    const DateTime time = now();
    if (const Offer offer = fightOffer(); !offer.open()) return refuse(offer.answer);

    const BossTerms& terms = boss.terms();
    const Int64 damage = boss.damageTaken();
    logBlow(damage);

    // Damage equal to the threshold wins. Against 2,500,000, a blow of 1,280,000 loses, and the
    // log then gives 1,220,000 as the health left.
    beaten.shown = damage >= terms.threshold;
    const BossPrize& prize = beaten.shown ? terms.success : terms.failure;
    fightText.append(fmt::format("挑战{}{},{}", boss.name(), beaten.shown ? "成功" : "失败", prize.words()));
    if (!beaten.shown) fightText.append(fmt::format("{}血量剩余{}", boss.name(), terms.threshold - damage));
    prize.pay();

    limit.use(time);
    fightBt.interactable = false;
    // Comes last, after the prize is added, since `pay` does not save.
    save();
}

void WorldBoss::refuse(std::string_view reason) {
    // A refusal replaces what the log held, while a fight appends to it.
    fightText.clear();
    fightText.append(reason);
}

// Only reports: the damage is already final, and the star lines below do not change it.
void WorldBoss::logBlow(Int64 damage) {
    const Data::PlayerSaveData& save = player();
    const std::string hero = heroName();
    fightText.append(fmt::format("开始挑战{0}\n获取到{0}特殊领域\n", boss.name()));
    fightText.append(fmt::format("根据{}基础四维,获取到攻击伤害\n", hero));
    if (save.sevenStar != 0) {
        fightText.append(fmt::format("获取到{}第一七星,等级为{}\n进行伤害调整中····\n", hero, save.sevenStarLv));
    }
    if (save.sevenStar2 != 0) {
        fightText.append(fmt::format("获取到{}第二七星,等级为{}\n进行伤害调整中······\n", hero, save.sevenStar2Lv));
    }
    if (save.sevenStar == 0) fightText.append(fmt::format("未获取到{}七星\n", hero));
    fightText.append("进行最终伤害结算···········\n");
    fightText.append(fmt::format("你的最终伤害为{},承受{}一次攻击\n", damage, boss.name()));
}

}  // namespace yunjie
