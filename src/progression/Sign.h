#pragma once

#include <array>

#include "core/Limits.h"
#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The seven-day sign-in (签到): diamonds that rise from day to day, and a little contribution. The days need not
/// follow each other, and after the seventh the cycle starts again.
class Sign : public Component {
public:
    static constexpr int contributionPerDay = 5;

    static constexpr int days = 7;

    /// Its count is the days signed in this cycle, and runs on from day to day.
    static constexpr DailyCount cycle{"SignNum", {"SignData"}};

    void start() override;
    /// At every opening, so that the awards are shown as they will be paid.
    void turnedOn() override { RefreshView(); }

    /// Refuses in silence once today is signed.
    void OnSignClick();
    Offer OnSignClickOffer() const;
    bool hasSigned() const { return cycle.day.usedOn(today); }

    int signNum = 0;

    std::array<Label, days> dayTexts;
    /// A day's toggle is on until it is signed.
    std::array<Toggle, days> toggles;

private:
    void RefreshView();
    void UserGift(int curSign);

    DateTime today;
};

}  // namespace yunjie
