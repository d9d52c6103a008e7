// The weekday bosses: four beasts from Monday to Thursday and a guardian from Friday to Sunday, each in three tiers.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/engine/Numbers.h"

namespace yunjie {

struct BossPrize {
    /// Takes the five amounts, in their order.
    std::string_view wording;
    int diamonds = 0, goldBoxes = 0, starStones = 0, starCrystals = 0, phantomStones = 0;

    /// As the log announces it.
    std::string words() const;
    void pay() const;
};

struct BossTerms {
    /// The share of the player's blow that the boss takes.
    float factor;
    /// The damage that beats it.
    Int64 threshold;
    BossPrize success, failure;
};

/// One of the five, in the tier of the player's current tower.
struct WeekdayBoss {
    static constexpr std::array<std::string_view, 5> species{"苍龙", "白虎", "朱雀", "玄武", "看守者"};
    /// The days of each, as `on` gives them.
    static constexpr std::array<std::string_view, species.size()> days{"周一", "周二", "周三", "周四", "周五至周日"};
    static constexpr int guardian = 4;

    static WeekdayBoss on(std::chrono::weekday day);

    std::string name() const;
    const BossTerms& terms() const;

    /// What the player's one blow would deal.
    Int64 damageTaken() const;

    int index = 0;
};

}  // namespace yunjie
