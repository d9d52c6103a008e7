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
        if (std::ranges::count(stars, star) > 0 && dice().chance(starChance(star, level))) fire(star);
    }
}

}  // namespace

float starChance(int star, Int32 level) {
    switch (star) {
        case Star::tanLang: return toFloat(2 * level);
        case Star::shangSheng: return toFloat(3 * level);
        case Star::siMing: return 99 + 0.001f * toFloat(level);
        default: return toFloat(level);
    }
}

void Stars::afterSwing(Int64 damage) const {
    rollSets(rules, {Star::poJun, Star::wuQu, Star::shangSheng}, [&](int star) {
        if (star == Star::poJun && (monster.HP >= 1 || rules.poJunOnTheFallen)) {
            monster.HP -= shareOf(monster.HP, 0.1f);
            announce("破军", "造成怪物当前生命值10%伤害");
        } else if (star == Star::wuQu && monster.HP >= 1) {
            monster.HP -= 100 * damage;
            announce("武曲", fmt::format("造成{}伤害", 100 * damage));
        } else if (star == Star::shangSheng) {
            heal(shareOf(hero.HP, 0.3f));
            announce("上生", "恢复当前生命值的30%");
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
            heal(hero.HP >= 1 ? shareOf(hero.maxHP, 0.1f) : Int64(0));
            announce("贪狼", "恢复当前最大生命值的10%");
        } else if (star == Star::wenQu) {
            const Int64 damage = hero.Def + hero.AP;
            strikeBack("文曲", damage,
                       rules.needsRatings ? fmt::format("返还{}伤害", damage) : "返还自身防御100%的伤害");
        } else {
            strikeBack("度厄", shareOf(monster.HP, 0.25f), "造成敌方当前生命值的25%");
        }
    });
}

void Stars::heal(Int64 amount) const { hero.HP = std::min(hero.HP + amount, hero.maxHP); }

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
