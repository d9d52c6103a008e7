// A run through the endless domain. The order of the random draws is part of the rules.
#include "progression/EndlessMagicDomain.h"

#include "combat/Blows.h"
#include "combat/Formulas.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/Towers.h"
#include "progression/FloorRecords.h"

namespace yunjie {
namespace {

constexpr float secondsBetweenFloors = 2;

/// Unlike the main fight, the domain lets each set fire by its own level, asks for the ratings in tower 0 too, and
/// announces 破军 even over a fallen monster.
constexpr StarRules starRules{.ownLevels = true, .needsRatings = true, .poJunOnTheFallen = true};

/// The main fight draws over a band of 100 that moves with the hit rate. Here the band starts at 0 and widens, so no
/// hit rate is safe from a miss, in either tower.
bool misses(float hitRate, float dodgeRate) { return dice().real(0, hitRate + 100) <= dodgeRate; }

}  // namespace

Offer EndlessMagicDomain::initEndlessOffer() {
    std::string terms = "以满血开始，过层时生命不会回满";
    if (player().curMT == 0 && FloorRecords::restartIsDue()) {
        terms = fmt::format("已达{}转，从第1层重新开始", deepDomainRebirths);
    } else if (FloorRecords::decayIsDue()) {
        terms = fmt::format("今日首次进入，两塔的纪录各回落{}层", FloorRecords::dailyDecay());
    }
    return Offer{.terms = std::move(terms)}.unless(currentDomain().has_value(), "仅限迷惘与罪域");
}

void EndlessMagicDomain::initEndless() {
    showCaps();
    halt();
    if (!initEndlessOffer().open()) return;

    FloorRecords::settle();
    runTower = player().curMT;
    monsterData = {};
    sleepTime = secondsBetweenFloors;
    playerData = PlayerAllAttribute::single->initPlayerData();
    showFirstFloor(playerData);
    setEnabled(true);
}

void EndlessMagicDomain::stopForce() { stopIn(player().curMT); }

void EndlessMagicDomain::stopIn(int tower) {
    if (isLowerTower(tower)) {
        fightText.add(" <color=red><size=65>十分遗憾止步于{}层幻域</size></color>\n", FloorRecords::of(tower));
    }
    halt();
}

void EndlessMagicDomain::update() {
    if (player().curMT != runTower) return stopIn(runTower);
    if (fighting && !loadingFinal) monsterData = initMonsterDataForEndless(FloorRecords::of(runTower));
    loadingFinal = fighting;
    SideFight::update();
}

void EndlessMagicDomain::wake() {
    save();
    fightText.clear();
    fightText.add(" <color=white><size=65>进入下一区域..........</size></color>\n");
}

Data::MonsterData EndlessMagicDomain::initMonsterDataForEndless(Int32 floor) {
    cnt = 0;
    Data::MonsterData monster = floorMonster(*currentDomain(), floor);
    showMonster(floor, monster);
    return monster;
}

void EndlessMagicDomain::updateUI() {
    showFloor(FloorRecords::of(runTower), playerData, monsterData);
    // The rest of this frame is still fought, and may yet win the floor.
    if (cnt >= swingLimit) stopForce();
}

Stars EndlessMagicDomain::stars() { return {playerData, monsterData, fightText, starRules}; }

void EndlessMagicDomain::playerFightLogic() {
    if (!swingIsDue(playerData) || playerData.HP < 1 || monsterData.HP < 1) return;
    countDamage(playerSwing());
    floorAtZero(monsterData.HP);
    playerData.attackTiming = 0;
}

Int64 EndlessMagicDomain::playerSwing() {
    if (misses(playerData.hitRate, monsterData.dodgeRate)) {
        logPlayerMiss(fightText);
        return 1;
    }
    const bool isCrit = dice().percent() <= playerData.criticalRate;
    const Int64 damage = Const::playerDmg(isCrit, playerData, monsterData);
    monsterData.HP -= damage;
    logPlayerHit(fightText, damage, isCrit);
    stars().afterSwing(damage);
    return damage;
}

void EndlessMagicDomain::monsterFightLogic() {
    if (monsterData.HP < 1 || !swingIsDue(monsterData)) return;
    monsterSwing();
    ++cnt;
    floorAtZero(playerData.HP);
    monsterData.attackTiming = 0;
}

void EndlessMagicDomain::monsterSwing() {
    // Both rolls are drawn before either is tested.
    const bool isMiss = misses(monsterData.hitRate, playerData.dodgeRate);
    const bool isCrit = dice().percent() <= monsterData.criticalRate;
    if (isMiss) return logMonsterMiss(fightText, monsterData.name);

    const Int64 damage = Const::monsterDmg(isCrit, playerData, monsterData);
    logMonsterHit(fightText, monsterData.name, damage, isCrit);
    playerData.HP -= stars().ward(damage);
    stars().afterHurt();
}

void EndlessMagicDomain::winOrLoseJudgment() {
    monsterDown.shown = monsterData.HP <= 0;
    playerDown.shown = playerData.HP <= 0;
    if (monsterDown.shown) {
        logVictory(fightText);
        ++FloorRecords::of(runTower);
        Data::StatisticsData& counts = player().statistics;
        ++(currentDomain() == Domain::shallow ? counts.class6MonsterKillCnt : counts.class7MonsterKillCnt);
        awardGeneration();
        fighting = false;
    } else if (playerDown.shown) {
        stopForce();
    }
}

}  // namespace yunjie
