#include "progression/StarSets.h"

#include "combat/Stars.h"

namespace yunjie {
namespace {

struct Lore {
    std::string_view name, occasion, effect, chancePerLevel;
};

const Lore& loreOf(int star) {
    static constexpr std::array<Lore, starCount> lore{{
        {"贪狼星", "受伤", "恢复当前最大生命值的10%", "2"},
        {"破军星", "攻击", "造成敌方当前生命值的10%", "1"},
        {"武曲星", "攻击", "造成100倍伤害", "1"},
        {"文曲星", "受伤", "返还法力+防御的100%伤害", "1"},
        {"上生星", "攻击", "恢复当前生命值的30%", "3"},
        {"度厄星", "受伤", "造成敌方当前生命值的25%", "1"},
        {"司命星", "", "免疫伤害", "0.001"},
    }};
    return lore.at(star - 1);
}

}  // namespace

std::string_view starName(int star) { return loreOf(star).name; }

std::string starSummary(int star) {
    const Lore& lore = loreOf(star);
    return fmt::format("{}有概率{}\n概率从{}%起，满级{}%", lore.occasion, lore.effect, realText(starChance(star, 0)),
                       realText(starChance(star, highestStarLevel)));
}

std::string starDescription(int star, Int32 level) {
    const Lore& lore = loreOf(star);
    return fmt::format("{}{}级:\n{}{}%概率{}\n每级提升{}%概率,最高{}级", lore.name, level, lore.occasion,
                       realText(starChance(star, level)), lore.effect, lore.chancePerLevel, highestStarLevel);
}

}  // namespace yunjie
