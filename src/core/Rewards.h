// Rules of payment that several features share.
#pragma once

#include "core/PlayerManager.h"

namespace yunjie {

constexpr Int64 saleGoldLimit = 2'129'999'999;

/// Pays for a sold piece. A price that would take the gold past the limit is not paid at all.
inline void paySaleInGold(Int32 price) {
    Int64& money = player().playerData.money;
    if (money + price <= saleGoldLimit) money += price;
}

/// A diamond reward with the bonuses of package and contribution on it.
inline double boostedDiamonds(int diamonds) {
    const Int64 percent = player().dingZhi1zuanShiAdd + player().playerData.diamondAdd + 100;
    return static_cast<double>(percent * diamonds) * 0.01;
}

}  // namespace yunjie
