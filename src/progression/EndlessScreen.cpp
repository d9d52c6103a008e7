// The texts and gauges of the endless domain.
#include "combat/Blows.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerManager.h"
#include "progression/EndlessMagicDomain.h"
#include "progression/FloorRecords.h"

namespace yunjie {

void EndlessMagicDomain::turnedOn() {
    // A run in progress keeps its own display. Without a domain there is nothing to show, and
    // showFirstFloor would dereference an empty optional.
    if (enabled() || !currentDomain()) return;
    showCaps();
    showFirstFloor(PlayerAllAttribute::single->initPlayerData());
}

void EndlessMagicDomain::showCaps() { extText.text = fmt::format("四维上限+{}", player().extSTR); }

void EndlessMagicDomain::showFirstFloor(const Data::PlayerData& hero) {
    // Reads the settled floor without changing the record, so merely opening the panel costs
    // nothing. With a decay of 30 still due, a record of 50 is shown as floor 20.
    const Int32 floor = FloorRecords::afterSettling(player().curMT);
    const Data::MonsterData monster = floorMonster(*currentDomain(), floor);
    showMonster(floor, monster);
    showFloor(floor, hero, monster);
    // Clears the marks that the end of an earlier run may have left.
    playerDown.shown = monsterDown.shown = false;
}

// Holds what moves during a fight, so updateUI can call it without rebuilding the monster's fixed
// figures.
void EndlessMagicDomain::showFloor(Int32 floor, const Data::PlayerData& hero, const Data::MonsterData& monster) {
    playerHPText.text = fmt::format("{} / {}", hero.HP, hero.maxHP);
    playerHPSlider.show(hero.HP, hero.maxHP);
    showHealth(monster.HP, monster.maxHP, monsterHPText, monsterHPSlider);
    currentLvText.text = fmt::format("当前层数:{}", floor);
}

// Shows what stays the same for a whole floor. The picture comes from the current domain, so
// callers must be in a tower that has one.
void EndlessMagicDomain::showMonster(Int32 floor, const Data::MonsterData& monster) {
    monsterImage = floorMonsterPicture(*currentDomain(), floor);
    monsterNameText.text = monster.name;
    ADText.text = fmt::format("攻击:{}", monster.AD);
    DefText.text = fmt::format("防御:{}", monster.Def);
    APText.text = fmt::format("法力:{}", monster.AP);
    injuryFreeRateText.text = fmt::format("免伤:{}", monster.injuryFreeRate);
    dodgeRateText.text = fmt::format("闪避:{}", monster.dodgeRate);
    brokenInjuryFreeRateText.text = fmt::format("破免:{}", monster.brokenInjuryFreeRate);
    criticalRateText.text = fmt::format("暴击:{}", monster.criticalRate);
    criticalDamageText.text = fmt::format("暴伤:{}", monster.criticalDamage);
    attackIntervalText.text = fmt::format("间隔:{}", monster.attackInterval);
    hitRateText.text = fmt::format("命中率:{}", monster.hitRate);
}

}  // namespace yunjie
