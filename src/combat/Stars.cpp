/*
 * Applies the star effects around one exchange of blows, changing the HP of hero and monster
 * directly and writing what happened to the fight log. Each of the three moments passes its own
 * stars to rollSets, which rolls for the picked ones among them and calls back with the star that
 * fired. The second set therefore acts on HP that the first may already have changed.
 */
#include "combat/Stars.h"

#include <algorithm>

#include "combat/Blows.h"
#include "combat/Formulas.h"
#include "core/PlayerManager.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

/// Rolls for each set whose star is one of `stars`, and calls `fire(star)` when the roll succeeds.
void rollSets(const StarRules& rules, std::initializer_list<int> stars, auto fire) {
    const Data::PlayerSaveData& save = player();
    const std::pair<int, Int32> sets[] = {{save.sevenStar, save.sevenStarLv},
                                          {save.sevenStar2, rules.ownLevels ? save.sevenStar2Lv : save.sevenStarLv}};
    for (const auto& [star, level] : sets) {
        // The star is matched before the roll, so no chance is drawn for a star that belongs to
        // another moment. The same star picked in both sets rolls twice and can fire twice.
        if (std::ranges::count(stars, star) > 0 && dice().chance(StarChance::of(star).at(level))) fire(star);
    }
}

}  // namespace

// At level 30, 贪狼 has a chance of 60%, 上生 of 90% and a star of the default case of 30%. 司命 starts
// at 99% and gains 0.001 per level.
StarChance StarChance::of(int star) {
    switch (star) {
        case Star::tanLang: return {.perLevel = 2};
        case Star::shangSheng: return {.perLevel = 3};
        case Star::siMing: return {.atFirst = 99, .perLevel = 0.001f};
        default: return {};
    }
}

void Stars::afterSwing(Int64 damage) const {
    rollSets(rules, {Star::poJun, Star::wuQu, Star::shangSheng}, [&](int star) {
        if (star == Star::poJun && (monster.HP >= 1 || rules.poJunOnTheFallen)) {
            // The share is taken from the HP of the moment: at 1000 HP, 破军 firing from both sets
            // takes 100 and then 90.
            monster.HP -= shareOf(monster.HP, shareOfPercent(Star::poJunPercent));
            announce("破军", fmt::format("造成怪物当前生命值{}%伤害", Star::poJunPercent));
        } else if (star == Star::wuQu && monster.HP >= 1) {
            monster.HP -= Star::wuQuMultiple * damage;
            announce("武曲", fmt::format("造成{}伤害", Star::wuQuMultiple * damage));
        } else if (star == Star::shangSheng) {
            heal(shareOf(hero.HP, shareOfPercent(Star::shangShengPercent)));
            announce("上生", fmt::format("恢复当前生命值的{}%", Star::shangShengPercent));
        }
    });
}

Int64 Stars::ward(Int64 damage) const {
    rollSets(rules, {Star::siMing}, [&](int) {
        if (hero.HP >= 1) damage = 0;
        announce("司命", "免疫此次伤害");
    });
    return damage;
}

void Stars::afterHurt() const {
    rollSets(rules, {Star::tanLang, Star::wenQu, Star::duE}, [&](int star) {
        if (star == Star::tanLang) {
            // The zero keeps 贪狼 from reviving a hero who has already fallen.
            heal(hero.HP >= 1 ? shareOf(hero.maxHP, shareOfPercent(Star::tanLangPercent)) : Int64(0));
            announce("贪狼", fmt::format("恢复当前最大生命值的{}%", Star::tanLangPercent));
        } else if (star == Star::wenQu) {
            const Int64 damage = hero.Def + hero.AP;
            strikeBack("文曲", damage,
                       rules.needsRatings ? fmt::format("返还{}伤害", damage) : "返还自身防御100%的伤害");
        } else {
            strikeBack("度厄", shareOf(monster.HP, shareOfPercent(Star::duEPercent)),
                       fmt::format("造成敌方当前生命值的{}%", Star::duEPercent));
        }
    });
}

void Stars::heal(Int64 amount) const { hero.HP = std::min(hero.HP + amount, hero.maxHP); }

// Damage lands only while the hero still stands and, under needsRatings, out-rates the monster.
// The floor is applied in each case: after 文曲 from set 1 deals 500 to a monster with 300 HP, 度厄
// from set 2 takes its share of 0.
void Stars::strikeBack(std::string_view star, Int64 damage, std::string_view effect) const {
    if (rules.needsRatings && !Const::outRates(hero, monster)) {
        announce(star, "怪物属性压制无伤害");
    } else if (hero.HP >= 1) {
        monster.HP -= damage;
        announce(star, effect);
    } else if (!rules.needsRatings) {
        announce(star, effect);
    }
    floorAtZero(monster.HP);
}

void Stars::announce(std::string_view star, std::string_view effect) const {
    log.add(" <color=brown>{}</color>触发<color=#00FBFD><size=60>{}</size></color>,{}\n", heroName(), star, effect);
}

}  // namespace yunjie
