/*
 * Writes the log lines of a swing, and carries its results to the health display and the damage
 * statistics. The hits and misses of both sides go through two local helpers that fix the wording,
 * while the public functions supply names and colours.
 */
#include "combat/Blows.h"

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "platform/engine/RichText.h"

namespace yunjie {
namespace {

void logHit(FightLog& log, std::string_view color, std::string_view attacker, Int64 damage, bool isCrit) {
    if (isCrit) {
        log.add(
            " <color={}>{}</color>攻击发生<color=red><size=60>暴击!</size></color>,"
            "造成<color=red><size=60>{}</size></color>点伤害\n",
            color, attacker, damage);
    } else {
        log.add(" <color={}>{}</color>攻击,造成<color=red>{}</color>点伤害\n", color, attacker, damage);
    }
}

// The attacker is green whichever side swings, unlike in a hit, where the hero is brown.
void logMiss(FightLog& log, std::string_view attacker, std::string_view defender) {
    log.add(" <color=green>{}</color>攻击,{}<color=red><size=60>Miss</size></color>\n", attacker, defender);
}

}  // namespace

void showHealth(Int64 hp, Int64 maxHp, Label& text, Slider& gauge) {
    // Formatting appends, so without this each call would put its numbers behind the old ones.
    text.text.clear();
    fmt::format_to(std::back_inserter(text.text), "{}/{}", hp, maxHp);
    gauge.show(hp, maxHp);
}

std::string heroName() { return isolated(player().name.str()); }

void countDamage(Int64 damage) {
    // The total is kept and summed as text, so it is not converted to an Int64 here.
    Text& total = player().statistics.toMonsterDmg;
    total = Const::stringAddCal(total.str(), toText(damage), false);
}

// The temporary name lives until the call ends, so the view of it stays valid.
void logPlayerHit(FightLog& log, Int64 damage, bool isCrit) { logHit(log, "brown", heroName(), damage, isCrit); }

void logPlayerMiss(FightLog& log) { logMiss(log, heroName(), "怪物"); }

void logMonsterHit(FightLog& log, std::string_view monster, Int64 damage, bool isCrit) {
    logHit(log, "green", monster, damage, isCrit);
}

void logMonsterMiss(FightLog& log, std::string_view monster) { logMiss(log, monster, heroName()); }

void logHeavyHit(FightLog& log, std::string_view attacker, Int64 damage) {
    log.add(" <color=brown>{}</color>攻击,造成<color=red><size=60>{}</size></color>点伤害\n", attacker, damage);
}

void logVictory(FightLog& log) { log.add(" <color=yellow><size=65>玩家胜利</size></color>\n"); }

}  // namespace yunjie
