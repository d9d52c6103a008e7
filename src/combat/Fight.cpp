/*
 * Drives the main fight through its pauses, turns and outcome. Each update either shows the pause
 * or plays a turn, and the judgment pays out a win or records a death before it ends the fight.
 * The combat record is a working set of attributes, rebuilt from the player between fights and
 * worn down during them.
 */
#include "combat/Fight.h"

#include "combat/Blows.h"
#include "core/Attributes.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/Towers.h"

namespace yunjie {

void Fight::takeUpRecord() {
    buildCombatRecord();
    ban.shown = player().ban;
    showPlayer();
    showPosition();
}

void Fight::update() {
    scrollbar.value = 0;
    ban.shown = player().ban;
    // A ban holds up pauses and turns alike, after the notice has been updated.
    if (player().ban) return;

    if (!fighting) {
        loadingFinal = false;
        // Every change of position begins a pause, and the arrows must answer at once.
        showPosition();
        return sleep();
    }
    // The exchange yields the old flag, so the team is searched for only in the first update of a
    // fight; the pause resets it.
    if (!std::exchange(loadingFinal, true)) Monsters::single->searchMonsters(player().stageRecord);
    turn();
}

void Fight::wake() {
    save();
    buildCombatRecord();
    fightText.clear();
    fightText.add(" <color=white><size=65>搜索怪物中..........</size></color>\n");
}

void Fight::buildCombatRecord() {
    if (isLowerTower(player().curMT)) playerData = PlayerAllAttribute::single->initPlayerData();
    if (isUpperTower(player().curMT)) playerData = PlayerAllAttribute::single->initPlayerData02();
}

void Fight::max4() {
    Data::PlayerSaveData& save = player();
    const Int64 headroom = save.dingZhi2 ? 200'000'000 : 100'000'000;
    for (const Attribute& attribute : fourAttributes) {
        Int64& value = save.playerData.*attribute.value;
        // The attribute is capped first because the temporary cap is derived from it: with
        // helpShopTemp at 0.5, a value of 1000 allows 1500 temporary points.
        value = std::min(value, save.*attribute.capBase + headroom);
        const float temporaryCap = (1 + save.helpShopTemp) * toFloat(value);
        if (temporaryCap < toFloat(save.*attribute.temporary)) save.*attribute.temporary = toInt64(temporaryCap);
    }
}

void Fight::winOrLoseJudgment() {
    double teamHP = 0;
    for (const Data::Monster& monster : monsters) teamHP += static_cast<double>(monster.monsterData.HP);

    // The win is tested first, so if both sides are down, the player wins.
    if (teamHP <= 0) {
        win();
    } else if (playerData.HP <= 0) {
        ++player().statistics.dieCnt;
        fightText.add(" <color=red><size=65>玩家寄了怪物胜利</size></color>\n");
    } else {
        return;
    }
    showTeam();
    Monsters::single->endFight();
}

void Fight::win() {
    Data::PlayerSaveData& save = player();
    if (save.curMT == 0 && save.stageRecord == towers[0].difficulties && save.progressRecord == towers[0].areas) {
        save.isPassMT0 = true;
    }
    // The check guards the table index below, as curMT may not name a tower.
    if (isTower(save.curMT)) {
        Int32& maxArea = save.*towers[save.curMT].maxArea;
        // Winning in area 5 with maxArea 5 opens 6; winning in an earlier area changes nothing.
        if (save.progressRecord >= maxArea) maxArea = save.progressRecord + 1;
    }
    logVictory(fightText);
    calMaxExp();
    countKills(monsters);
    save.playerData.fightCntForOffline = 0;
    awardGeneration(monsters);
}

}  // namespace yunjie
