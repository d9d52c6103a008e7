// The swings of the main fight. The order of the random draws is part of the rules.
#include <algorithm>

#include "combat/Blows.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "core/PlayerManager.h"
#include "core/SoundManager.h"
#include "core/Towers.h"
#include "equipment/PieceKinds.h"

namespace yunjie {
namespace {

using Data::MonsterData;

/// The monster of this area escapes a swing when a draw from 0 to 99 is at most 50.
constexpr int evasionArea = 24, highestEvasionDraw = 50;

/// What a failed attribute judgment makes of a monster's damage and ratings.
constexpr int judgmentDamageFactor = 100;
constexpr float judgmentRating = 650;

// The argument grows by 10 with each talent level: level 3 calls `chance(30)`. Every call uses up
// a draw, so callers test the kind of talent first where no draw is wanted.
bool talentFires(const MonsterData& monster) { return dice().chance(toFloat(10 * monster.talentLv)); }

}  // namespace

Stars Fight::starsAgainst(MonsterData& monster) {
    return {playerData, monster, fightText, {.needsRatings = player().curMT == 1}};
}

void Fight::playerFightLogic() {
    // The timer is advanced before health is tested, so it runs on even while the player is down.
    if (!swingIsDue(playerData) || playerData.HP < 1) return;
    const auto target = std::ranges::find_if(monsters, [](const auto& member) { return member.monsterData.HP >= 1; });
    // Leaving without resetting the timer keeps the swing due, so it lands in the first frame that
    // has a living target.
    if (target == monsters.end()) return;

    SoundManager::single->playerAttack();
    swingAt(target->monsterData);
    floorAtZero(target->monsterData.HP);
    // Reset here and not in `swingAt`, whose early returns for escaped and missed swings would
    // otherwise skip it.
    playerData.attackTiming = 0;
}

void Fight::swingAt(MonsterData& target) {
    // The soul strike comes on top of the normal swing and before any escape is tested, so it
    // hurts even a monster that then evades. Its damage is not passed to `countDamage`.
    if (player().dingZhi2 && dice().chance(soulStrikeChance)) {
        const Int64 damage = soulStrikePower * playerData.combatPower;
        target.HP -= damage;
        fightText.add(
            " <color=brown>{}</color>攻击触发<color=orange><size=60>弑神</size></color>,"
            "造成<color=red><size=60>{}</size></color>点灵魂伤害\n",
            heroName(), damage);
    }
    // This depends on the area alone, not on the tower. An escaped swing ends here, with neither
    // star effects nor a call of `countDamage`.
    if (player().progressRecord == evasionArea && dice().integer(0, 100) <= highestEvasionDraw) {
        return fightText.add("怪物触发天赋特性遁入虚空\n");
    }
    // Only tower 0 has misses. The draw covers 100 points upward from the hit rate: with a hit
    // rate of 600 and a dodge rate of 650, half of the swings miss. A dodge rate 100 above the hit
    // rate escapes them all.
    if (player().curMT == 0 && dice().real(playerData.hitRate, playerData.hitRate + 100) <= target.dodgeRate) {
        logPlayerMiss(fightText);
        // A miss still counts, as 1.
        return countDamage(1);
    }
    const Int64 damage = isLowerTower(player().curMT) ? hitInLowerTower(target) : hitInUpperTower(target);
    starsAgainst(target).afterSwing(damage);
    countDamage(damage);
}

Int64 Fight::hitInLowerTower(MonsterData& target) {
    const bool isCrit = dice().percent() <= playerData.criticalRate;
    const Int64 damage = Const::playerDmg(isCrit, playerData, target);
    target.HP -= damage;
    logPlayerHit(fightText, damage, isCrit);
    return damage;
}

Int64 Fight::hitInUpperTower(MonsterData& target) {
    const Int64 damage = Const::playerDmg02(playerData, target);
    // The talent is compared first, so monsters without void step use no draw here. The damage
    // returned is the computed one, whether or not the monster stepped aside.
    if (target.talent == Talent::voidStep && talentFires(target)) {
        fightText.add(" {}触发{}级<虚空>天赋<遁入虚空>\n", target.name, target.talentLv);
    } else {
        target.HP -= damage;
        logHeavyHit(fightText, heroName(), damage);
    }
    if (target.talent == Talent::thorns) playerData.HP -= monsterTalent(playerData, target, damage, 0);
    return damage;
}

void Fight::monsterFightLogic() {
    for (Data::Monster& member : monsters) {
        MonsterData& monster = member.monsterData;
        // Health is tested first, so a fallen monster's timer stands still.
        if (monster.HP < 1 || !swingIsDue(monster)) continue;
        isLowerTower(player().curMT) ? attackInLowerTower(monster) : attackInUpperTower(monster);
        // Healing talents may lift a monster above its maximum; the excess is cut here, once for
        // both towers' attacks.
        monster.HP = std::min(monster.HP, monster.maxHP);
        floorAtZero(playerData.HP);
        monster.attackTiming = 0;
    }
}

void Fight::attackInLowerTower(MonsterData& monster) {
    const bool inTower0 = player().curMT == 0;
    int factor = 1;
    // A failed judgment must be settled before the rolls below, since they read the ratings it
    // changes. With the hit rate at 650 the miss draw runs from 550 to 650, so a dodge rate of 600
    // still escapes half of the blows. The ratings are written into the monster itself and outlast
    // this swing, while `factor` is worked out anew each time.
    if (inTower0 && !isPassAttributeJudgment(playerData, player().progressRecord)) {
        factor = judgmentDamageFactor;
        monster.dodgeRate = monster.injuryFreeRate = monster.hitRate = monster.brokenInjuryFreeRate = judgmentRating;
        fightText.add("未通过属性判定,怪物免闪命破伤害大幅提升\n");
    }

    // Both rolls are drawn before either is tested. In tower 1 nobody misses.
    const bool misses = inTower0 && dice().real(monster.hitRate - 100, monster.hitRate) <= playerData.dodgeRate;
    const bool isCrit = dice().percent() <= monster.criticalRate;
    if (misses) return logMonsterMiss(fightText, monster.name);

    Int64 damage = Const::monsterDmg(isCrit, playerData, monster) * factor;
    // Extra blows join the first in a single total and cannot be critical. A `characteristic` of 2
    // makes three blows, of which only the first uses `isCrit`.
    for (int hit = 0; hit < monster.characteristic; ++hit) {
        damage += Const::monsterDmg(false, playerData, monster) * factor;
    }
    logMonsterHit(fightText, monster.name, damage, isCrit);

    const Stars stars = starsAgainst(monster);
    // The log line above gives the damage before `ward` is applied, so the health lost can differ
    // from the number shown.
    playerData.HP -= stars.ward(damage);
    stars.afterHurt();
}

void Fight::attackInUpperTower(MonsterData& monster) {
    const Int64 damage = Const::monsterDmg02(playerData, monster);
    logMonsterHit(fightText, monster.name, damage, false);
    playerData.HP -= damage;
    // A blow that fells the player ends the attack: no talent fires and no star effect follows.
    if (playerData.HP < 1) return;

    if (monster.talent == Talent::lifeSteal || monster.talent == Talent::healing) {
        monster.HP += monsterTalent(playerData, monster, 0, damage);
    } else if (monster.talent == Talent::slaughter) {
        // Slaughter is measured on the health left after the blow, since `playerData.HP` has
        // already been lowered.
        playerData.HP -= monsterTalent(playerData, monster, 0, damage);
    }
    starsAgainst(monster).afterHurt();
}

// Returns an amount and changes no health; the caller decides whom it heals or hurts. 0 means that
// the talent did not fire or has no effect at this point, as with void step, which
// `hitInUpperTower` handles. Callers pass 0 for the damage that does not apply.
Int64 Fight::monsterTalent(const Data::PlayerData& hero, const MonsterData& monster, Int64 playerDmg,
                           Int64 monsterDmg) {
    if (!talentFires(monster)) return 0;
    const auto fire = [&](Int64 amount, fmt::format_string<Int64&> effect) {
        fightText.add(" {}触发{}级{}\n", monster.name, monster.talentLv, fmt::format(effect, amount));
        return amount;
    };
    const float level = toFloat(monster.talentLv);
    switch (monster.talent) {
        // Reflects the whole damage once per level: at level 3, a hit of 500 returns 1,500.
        case Talent::thorns: return fire(playerDmg * monster.talentLv, "<荆棘>天赋反弹<color=red>{}</color>点伤害");
        case Talent::lifeSteal:
            return fire(monsterDmg * monster.talentLv, "<吸血>天赋回复<color=green>{}</color>点血量");
        // The share is taken from the monster's present health, not its maximum, so healing
        // weakens as the monster does. Level 3 asks for a share of 0.3.
        case Talent::healing:
            return fire(shareOf(monster.HP, level * 0.1f), "<治愈>天赋回复<color=green>{}</color>点血量");
        case Talent::slaughter:
            return fire(shareOf(hero.HP, level * 0.0005f), "<杀生>天赋造成<color=red>{}</color>点伤害");
        default: return 0;
    }
}

bool Fight::isPassAttributeJudgment(const Data::PlayerData& hero, int area) {
    constexpr int firstJudgedArea = 21;
    constexpr int thresholds[] = {300'000, 500'000, 700'000, 900'000, 1'100'000};
    if (area < firstJudgedArea) return true;
    // Area 21 asks for 300,000 points, area 23 for 700,000, and area 25 and all beyond for
    // 1,100,000. The early return above keeps the difference from going negative, which the
    // unsigned conversion would turn into a huge index.
    return hero.attributeSum() >= thresholds[std::min<std::size_t>(area - firstJudgedArea, std::size(thresholds) - 1)];
}

}  // namespace yunjie
