#include "online/World.h"

#include <algorithm>

#include "combat/Blows.h"
#include "core/Attributes.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {
namespace {

const std::string bossClass = "WorldBOSSAtt";

/// The stored int that is 1 once today's fight has been written back.
constexpr std::string_view rewardedKey = "BossReward";

constexpr int healing = 9;

/// Highest first.
constexpr World::Band bands[] = {
    {30'000'000, 20'000, 24'999}, {10'000'000, 16'000, 19'999},  {5'000'000, 13'000, 15'999},
    {1'000'000, 8'000, 12'999},   {Int64::lowest, 5'000, 7'999},
};

/// The last row that is fit. Throws if there is none.
Task<Row> findBossRow() {
    const CloudValue bossId = std::int64_t{0};
    std::vector<Row> rows = co_await findWhere(bossClass, "bossId", bossId);
    std::erase_if(rows, [](const Row& row) { return !row.hasNumber("HP") || !row.hasNumber("maxHP"); });
    if (rows.empty()) throw std::runtime_error("the world boss has no row");
    co_return rows.back();
}

/// The last writer wins: what others have dealt since this player's search is lost.
Task<> writeBoss(Int64 hp, std::optional<std::string> killer) {
    const Row boss = co_await findBossRow();
    CloudFields fields;
    fields["HP"] = toText(hp);
    if (killer) fields["killPlayer"] = *killer;
    co_await cloud().update(bossClass, boss.id, fields);
}

}  // namespace

std::optional<World::Band> World::bandFor(Int64 attributeSum) {
    if (attributeSum >= rewardedBelow) return std::nullopt;
    return *std::ranges::find_if(bands, [&](const Band& band) { return attributeSum >= band.fromSum; });
}

void World::start() {
    refreshBossCnt();
    searchBT.interactable = fights.count() == 0;
    showHealth(player().bossHP, player().bossMaxHP, monsterHPText, monsterHPSlider);
    sayText.text += fmt::format("\n上次造成伤害{}", player().endHt);
    debugLog("查找BOSS");
}

void World::refreshBossCnt() {
    if (fights.day.usedToday()) return;
    fights.resetOnNewDay();
    prefs().mark(rewardedKey, 0);
}

Task<> World::findBoss() {
    const Row boss = co_await findBossRow();
    bossMaxHp = boss.number("maxHP");
    bossHp = std::max<Int64>(boss.number("HP"), 0);
    showHealth(bossHp, bossMaxHp, monsterHPText, monsterHPSlider);
    if (bossHp == 0) sayText.text = "世界boss已死亡";
    fightBT.interactable = bossHp > 0;
    searchBT.interactable = false;
}

void World::initWorld() {
    refreshBossCnt();
    if (fights.count() != 0) return fightText.append("今日已参与，请明日再来\n");
    fights.record(1);
    save();

    sleepTime = 0;
    cnt = bossTurns;
    endHt = 0;
    playerData = PlayerAllAttribute::single->initPlayerData();
    monsterData = {.name = "复刻之眼", .HP = bossHp, .maxHP = bossMaxHp, .attackInterval = playerData.attackInterval};
    setEnabled(true);
}

void World::updateUI() {
    showHealth(monsterData.HP, monsterData.maxHP, monsterHPText, monsterHPSlider);
    cntText.text = fmt::format("剩余回合:{}", cnt);
}

void World::playerFightLogic() {
    if (!swingIsDue(playerData)) return;
    if (monsterData.HP > 0) {
        const Int64 damage = shareOf(player().playerData.attributeSum(), dice().real(0.9f, 1.1f));
        endHt += damage;
        monsterData.HP -= damage;
        logHeavyHit(fightText, heroName(), damage);
        floorAtZero(monsterData.HP);
    }
    playerData.attackTiming = 0;
}

void World::monsterFightLogic() {
    if (monsterData.HP < 1 || !swingIsDue(monsterData)) return;
    fightText.add(" <color=green>{}</color>,恢复生命值<color=red>{}</color>点伤害\n", monsterData.name, healing);
    monsterData.HP += healing;
    --cnt;
    monsterData.attackTiming = 0;
}

void World::winOrLoseJudgment() {
    if (cnt > 0 && monsterData.HP > 0) return;
    fightText.add(" <color=yellow><size=65>战斗结束</size></color>\n");
    if (prefs().getInt(rewardedKey) == 0) spawn(awardGeneration());
    halt();
}

Task<> World::awardGeneration() {
    const Int64 hp = monsterData.HP;
    try {
        const std::string me = co_await playerId();
        const auto killer = hp == 0 ? std::optional(me) : std::nullopt;
        co_await writeBoss(hp, killer);
    } catch (const std::exception& error) {
        debugLog("A fight with the world boss was not recorded: {}", error.what());
        co_return undoFight();
    }
    remember(bossHp - endHt);
    prefs().mark(rewardedKey, 1);
    payAttributes();
    save();
}

void World::undoFight() {
    logResultNotTaken();
    endHt = 0;
    showHealth(bossHp, bossMaxHp, monsterHPText, monsterHPSlider);
    // The next fight begins with a new search, since others may have fought meanwhile.
    searchBT.interactable = true;
    fightBT.interactable = false;
    fights.setCount(0);
    save();
}

Task<> World::upBossHp() {
    const std::optional<std::string> noKiller;
    co_await writeBoss(monsterData.HP, noKiller);
    remember(bossHp);
}

void World::remember(Int64 hpLeft) const {
    player().bossHP = std::max<Int64>(hpLeft, 0);
    player().bossMaxHP = bossMaxHp;
    player().endHt = endHt;
}

void World::payAttributes() {
    const std::optional<Band> band = bandFor(player().playerData.attributeSum());
    if (!band) return fightText.add(" <size=65>四维已达最大上限</size>\n");
    fightText.add(" <size=65>四维未达最大上限获得四维奖励</size>\n");

    const int points = dice().integer(band->least, band->most + 1);
    for (const Attribute& attribute : fourAttributes) player().*attribute.world += points;
    raiseAttributes(player().playerData, points);
    fightText.add(" <size=65>根据伤害随机获得四维<color=red>{}</color>点</size>\n", points);
}

}  // namespace yunjie
