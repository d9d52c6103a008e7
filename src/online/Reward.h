// What a post pays, once a day.
#pragma once

#include <array>

#include "core/Limits.h"
#include "core/Posts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

struct Wage {
    int contribution, yinYangStones, vouchers;
};

/// By post code.
inline constexpr std::array<Wage, postNames.size()> wages{{
    {0, 0, 0},
    {5, 1, 1},
    {6, 1, 1},
    {7, 2, 1},
    {8, 2, 1},
    {9, 3, 1},
    {10, 4, 2},
    {11, 4, 2},
    {12, 5, 2},
    {13, 5, 2},
    {14, 6, 2},
    {15, 9, 3},
}};

/// The post in the save record. A code that names no post counts as none.
int currentPost();

class Reward : public Component {
public:
    static constexpr DailyLimit payday{"TaZhuZhiWeiJiangLi"};

    void getReward();
    Offer getRewardOffer() const;

    Button rewardBt;
    Label sayText;
};

}  // namespace yunjie
