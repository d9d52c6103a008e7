// The achievements: what each one asks for, and what it gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Numbers.h"

namespace yunjie {

/// The kills that each family of tower 1 asks for.
constexpr Int64 sinKillTarget = 3'000'000;

struct Goal {
    /// The row's text is the control "<id>Text".
    std::string id;
    std::string label;
    /// Under assets/.
    std::string picture;
    Int64 count, threshold;
    /// What `grant` does, in the player's words.
    std::string gives;
    /// Sets the bonus in the save record. Goals that share a bonus stand in rising order, so the highest one stays.
    std::function<void()> grant;

    bool reached() const { return count >= threshold; }
};

// Each gives one page of goals, with the counts as the save record now has them.
std::vector<Goal> damageGoals();
std::vector<Goal> hpGoals();
std::vector<Goal> dropGoals();
std::vector<Goal> defenceGoals();

}  // namespace yunjie
