/*
 * Builds the texts about the seven stars from one table of wordings and the chances that
 * `StarChance` gives. Percentages and multiples come from the constants in `Star`, so most numbers
 * in the texts follow those constants.
 */
#include "progression/StarSets.h"

#include "combat/Stars.h"

namespace yunjie {
namespace {

struct Lore {
    std::string_view name, occasion;
    std::string effect;
};

// The table is built once, on the first call, and its order is the star's number: star 1 is entry
// 0. Star 0, an empty pick, makes `at` throw.
const Lore& loreOf(int star) {
    static const std::array<Lore, starCount> lore{{
        {"贪狼星", "受伤", fmt::format("恢复当前最大生命值的{}%", Star::tanLangPercent)},
        {"破军星", "攻击", fmt::format("造成敌方当前生命值的{}%", Star::poJunPercent)},
        {"武曲星", "攻击", fmt::format("造成{}倍伤害", Star::wuQuMultiple)},
        {"文曲星", "受伤", "返还法力+防御的100%伤害"},
        {"上生星", "攻击", fmt::format("恢复当前生命值的{}%", Star::shangShengPercent)},
        {"度厄星", "受伤", fmt::format("造成敌方当前生命值的{}%", Star::duEPercent)},
        {"司命星", "", "免疫伤害"},
    }};
    return lore.at(star - 1);
}

}  // namespace

std::string_view starName(int star) { return loreOf(star).name; }

std::string starSummary(int star) {
    const Lore& lore = loreOf(star);
    const StarChance chance = StarChance::of(star);
    return fmt::format("{}有概率{}\n概率从{}%起，满级{}%", lore.occasion, lore.effect, realText(chance.at(0)),
                       realText(chance.at(highestStarLevel)));
}

std::string starDescription(int star, Int32 level) {
    const Lore& lore = loreOf(star);
    const StarChance chance = StarChance::of(star);
    // The last star has no occasion, so its chance follows the level line directly.
    return fmt::format("{}{}级:\n{}{}%概率{}\n每级提升{}%概率,最高{}级", lore.name, level, lore.occasion,
                       realText(chance.at(level)), lore.effect, realText(chance.perLevel), highestStarLevel);
}

}  // namespace yunjie
