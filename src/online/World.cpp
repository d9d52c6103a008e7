#include "online/World.h"

#include <algorithm>

#include "combat/Blows.h"
#include "core/Attributes.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/SharedWrite.h"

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

CloudFields bossFields(Int64 hp, const std::optional<std::string>& killer) {
    CloudFields fields;
    fields["HP"] = toText(hp);
    if (killer) fields["killPlayer"] = *killer;
    return fields;
}

/// What a fight leaves of the boss as the store has it now, whoever else has fought it meanwhile: its HP less what the
/// fight took of it, net of the healing, and never below 0. A dead boss heals no more. Whoever brings it to 0, if they
/// may, is its killer.
CloudFields afterTheFight(const Row& boss, Int64 taken, const std::optional<std::string>& mayKill) {
    const Int64 hp = std::max<Int64>(boss.number("HP"), 0);
    const Int64 left = hp == 0 ? Int64(0) : std::max<Int64>(hp - taken, 0);
    return bossFields(left, hp > 0 && left == 0 ? mayKill : std::nullopt);
}

/// Writes what the fight took of the boss's HP into the row as read, and again into the row as it is whenever another
/// write of it came first.
Task<> writeBack(Row boss, Int64 taken, std::optional<std::string> mayKill, WriteKey key) {
    const SharedWrite hp{.className = bossClass,
                         .read = [] { return findBossRow(); },
                         .change = [=](const Row& row) { return std::optional(afterTheFight(row, taken, mayKill)); }};
    co_await writeShared(hp, boss, key);
}

// What a fight's award needs to know, should it be settled after a restart.
constexpr std::string_view foundTerm = "found", dealtTerm = "dealt", maxTerm = "maxHp", pointsTerm = "points";

Int64 termNumber(const Terms& terms, std::string_view name) {
    return parseInteger(terms.at(std::string(name))).value_or(0);
}

/// The record takes what the fight did to the boss, as this player saw it. Only the award and the write-back without
/// one get here.
void remember(Int64 hpLeft, Int64 maxHp, Int64 dealt) {
    player().bossHP = std::max<Int64>(hpLeft, 0);
    player().bossMaxHP = maxHp;
    player().endHt = dealt;
    if (World::single) World::single->sayText.text = fmt::format("\n上次造成伤害{}", dealt);
}

/// The store has the fight: the record takes it, and the day's award is paid.
void awarded(const Terms& terms, FightLog& log) {
    const Int64 dealt = termNumber(terms, dealtTerm);
    remember(termNumber(terms, foundTerm) - dealt, termNumber(terms, maxTerm), dealt);
    prefs().mark(rewardedKey, 1);
    const std::string& points = terms.at(std::string(pointsTerm));
    if (points.empty()) return log.add(" <size=65>四维已达最大上限</size>\n");
    log.add(" <size=65>四维未达最大上限获得四维奖励</size>\n");
    World::payAttributes(parseInteger(points).value_or(0));
    log.add(" <size=65>根据伤害随机获得四维<color=red>{}</color>点</size>\n", points);
}

std::string settleBossFight(const Terms& terms, const Settled& applied) {
    World* const panel = World::single;
    if (!applied.contains(1)) {
        panel ? panel->undoFight() : World::fights.setCount(0);
        return "世界boss的战果没有记上，本场不计，今日还可再战";
    }
    FightLog unseen;
    awarded(terms, panel ? panel->fightText : unseen);
    return "世界boss的战果已经记上，奖励已发放";
}

/// The store may have the fight, so the day's fight is not given back; and it may not, so no award is paid.
std::string bossFightUnknown(const Terms&) { return "服务器无法确认世界boss的战果是否记上，本场没有发放奖励"; }

}  // namespace

const ActionKind Actions::bossFight{"worldBoss", "世界boss之战", settleBossFight, bossFightUnknown};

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

bool World::foughtToday() { return fights.day.usedToday() && fights.count() != 0; }

Offer World::findBossOffer() const {
    if (searchBT.interactable) return {.terms = "查看它现在的生命"};
    return {.terms = foughtToday() ? "明日再来" : "已经搜寻过"};
}

Offer World::initWorldOffer() const {
    const std::string terms = fightBT.interactable ? std::string(DailyLimit::onceADay) : "先搜寻到活着的首领";
    return Offer{.terms = terms}
        .unless(!foughtToday(), "今日已参与，明日再来", "今日已参与，请明日再来\n")
        .unless(Journal::single->waitingFor({&Actions::bossFight}))
        .unless(!enabled(), "战斗中");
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

Task<> World::initWorld() {
    refreshBossCnt();
    if (const Offer offer = initWorldOffer(); !offer.open()) {
        if (!offer.answer.empty()) fightText.append(offer.answer);
        co_return;
    }
    fights.record(1);
    // Or a crash could give the day's fight back.
    if (!co_await PlayerSaveProgress::single->writeDurably()) {
        fights.setCount(0);
        fightText.append("进度没有保存，所以没有开始战斗\n");
        co_return;
    }

    sleepTime = 0;
    cnt = bossTurns;
    endHt = 0;
    playerData = PlayerAllAttribute::single->initPlayerData();
    Data::MonsterData boss{
        .name = "复刻之眼", .HP = bossHp, .maxHP = bossMaxHp, .attackInterval = playerData.attackInterval};
    monsterData = std::move(boss);
    hpWrittenBack = bossHp;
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
    // The screen step of this frame came before its blows.
    updateUI();
    halt();
}

Task<> World::awardGeneration() {
    const Int64 hp = monsterData.HP;
    Terms terms{{std::string(foundTerm), toText(bossHp)},
                {std::string(dealtTerm), toText(endHt)},
                {std::string(maxTerm), toText(bossMaxHp)}};
    std::optional<Journal::Pending> pending;
    try {
        const std::optional<std::string> me = co_await playerId();
        const Row boss = co_await findBossRow();
        // Drawn before the store hears of the fight, so that a restart cannot draw it again.
        const std::optional<int> points = drawAward();
        terms[std::string(pointsTerm)] = points ? std::to_string(*points) : "";
        Journal::Pending begun = co_await Journal::single->begin(Actions::bossFight, terms);
        pending.emplace(std::move(begun));
        const WriteKey key = pending->key(1);
        co_await writeBack(boss, hpWrittenBack - hp, me, key);
        hpWrittenBack = hp;
    } catch (const std::exception& error) {
        debugLog("A fight with the world boss was not recorded: {}", error.what());
        // Once the store may have it, only the store can say whether the fight counts.
        if (pending)
            co_return fightText.add(" <color=red><size=65>服务器还没有确认战果，确认后再发奖励</size></color>\n");
        co_return undoFight();
    }
    awarded(pending->terms(), fightText);
    Journal::single->end(*pending);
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
    const Row boss = co_await findBossRow();
    // What is written is what the fight took since its last write-back, so a second one writes nothing more, and no
    // journal needs to follow this.
    const Int64 hp = monsterData.HP;
    const WriteKey key = WriteKey::fresh();
    co_await writeBack(boss, hpWrittenBack - hp, noKiller, key);
    hpWrittenBack = hp;
    remember(bossHp, bossMaxHp, endHt);
}

std::optional<int> World::drawAward() {
    const std::optional<Band> band = bandFor(player().playerData.attributeSum());
    if (!band) return std::nullopt;
    return dice().integer(band->least, band->most + 1);
}

void World::payAttributes(int points) {
    for (const Attribute& attribute : fourAttributes) player().*attribute.world += points;
    raiseAttributes(player().playerData, points);
}

}  // namespace yunjie
