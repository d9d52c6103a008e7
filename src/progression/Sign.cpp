/*
 * Pays one award per signed day of a seven-day cycle. `start` fixes the day and loads the count,
 * which the view, the offer and the payment then share through `signNum`.
 */
#include "progression/Sign.h"

#include "core/PlayerSaveProgress.h"
#include "core/Rewards.h"

namespace yunjie {
namespace {

/// Diamonds, by the day's number in the cycle.
constexpr std::array<int, Sign::days + 1> awards{0, 500, 700, 900, 1100, 1300, 1500, 1800};

}  // namespace

void Sign::start() {
    today = now();
    // A full cycle starts over here, so the next award is day 1's.
    if (cycle.count() >= days) cycle.setCount(0);
    signNum = cycle.count();
}

void Sign::RefreshView() {
    for (int index = 0; index < days; ++index) {
        toggles[index].isOn = index >= signNum;
        dayTexts[index].text = fmt::format("<color=#FFF900FF>钻石+{}</color>", boostedDiamonds(awards[index + 1]));
    }
}

Offer Sign::OnSignClickOffer() const {
    if (hasSigned()) return Offer().unless(false, "今日已签到");
    const int day = signNum + 1;
    return {.terms = fmt::format("第{}天：钻石+{}，贡献+{}", day, toInt64(boostedDiamonds(awards.at(day))),
                                 contributionPerDay)};
}

void Sign::OnSignClick() {
    if (!OnSignClickOffer().open()) return;
    // `signNum` rises first because the two calls below depend on it: going from 2 to 3, it turns
    // off the first three toggles and pays `awards[3]`, 900 diamonds before the boost.
    cycle.record(++signNum, today);
    RefreshView();
    UserGift(signNum);
}

void Sign::UserGift(int curSign) {
    Data::PlayerData& base = player().playerData;
    base.diamond += Int32(toInt64(boostedDiamonds(awards.at(curSign))));
    base.contribute += contributionPerDay;
    save();
}

}  // namespace yunjie
