// What a won fight pays.
#include "combat/CalculateOfflineEarnings.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "core/Attributes.h"
#include "core/Const.h"
#include "core/Rewards.h"
#include "core/Towers.h"
#include "equipment/Equi.h"

namespace yunjie {
namespace {

constexpr int tower3Gold = 1000;

/// Without bonuses, one fight in so many drops a piece.
constexpr float tower0DropRarity = 100, tower1DropRarity = 500;

/// What one pending offline drop is worth outside tower 0.
constexpr int pendingPerTower1Piece = 5, temporaryPointsPerPending = 100, goldPerPending = 800;
constexpr int mostPendingDrops = 10'000;

/// Custom package 2 raises the attributes when a draw from 0 to 99 is at most this.
constexpr int highestPackageDraw = 19;

// Uses the difficulty and area at the time of payout, so pending offline drops are made for the
// place where they are collected.
Data::EquiData newDrop() { return Equi::single->equiGeneration(player().stageRecord, player().progressRecord); }

// A bag holding more than its room counts as full. The floor at 0 lets callers use the result as
// an upper limit for the pieces to add.
Int64 freeBagPlaces() { return std::max<Int64>(player().bagRoom() - player().playerEquies.size(), 0); }

void addTemporaryPoints(std::initializer_list<Attribute> attributes, Int64 points) {
    for (const Attribute& attribute : attributes) player().*attribute.temporary += points;
}

}  // namespace

void Fight::calMaxExp() {
    Int64 total;
    for (const Data::Monster& monster : monsters) {
        total += monster.monsterData.Exp * Const::towerExpFactor(monsters.size()) / 10;
    }
    // Tower 0 keeps its own record and all other towers share `max2Exp`. Being a reference, `best`
    // writes straight into the save record, and the record can only rise.
    Int64& best = player().curMT == 0 ? player().playerData.maxExp : player().playerData.max2Exp;
    best = std::max<Int64>(best, total / 10);
}

// One large gain can raise several levels, so the need is asked again after each one. With 250
// points and needs of 100 and then 120, two levels are gained and 30 points stay. On reaching
// either level limit the surplus is discarded.
void Fight::playerExpCalculation() {
    Data::PlayerData& base = player().playerData;
    for (Int64 needed = Const::neededExp(); base.Exp >= needed; needed = Const::neededExp()) {
        base.Exp -= needed;
        ++base.level;
        raiseAttributes(base, 1);
        base.pointLeft += pointsPerLevel;
        if (base.level == Const::tower0LevelLimit || base.level == Const::levelLimit) base.Exp = 0;
    }
}

void Fight::awardGeneration(const std::vector<Data::Monster>& team) {
    Data::PlayerSaveData& save = player();
    const Int64 gained = Const::getWinExp(team) / 100;
    save.playerData.Exp += gained;
    fightText.add(" 获得经验值{}\n", Const::convertData(gained));
    playerExpCalculation();
    // The draw is made only for owners of the package, so testing the flag first keeps the
    // sequence of random numbers unchanged for everyone else. Draws 0 to 19 succeed, 20 in 100.
    if (save.dingZhi2 && dice().integer(0, 100) <= highestPackageDraw) grantPackageAttributes(team.size());

    // Pending offline drops take the place of this fight's own loot: a win that settles them rolls
    // no drop and pays no points or gold of its own.
    if (save.playerData.getEquiCntForOffline >= 1) {
        payOfflineDrops();
    } else if (isLowerTower(save.curMT)) {
        if (rollsDrop(save.curMT == 0 ? tower0DropRarity : tower1DropRarity)) payDrop();
    } else if (save.curMT == 2) {
        payTemporaryPoints(team.size());
    } else {
        save.playerData.money += tower3Gold;
        fightText.append(fmt::format("获得金币{}点", tower3Gold));
    }
}

void Fight::awardGenerationForOffline() {
    Data::PlayerData& base = player().playerData;
    base.Exp += Const::offlineExp();
    // Tower 0's rarity applies whatever the current tower is, because a pending drop gets its real
    // worth only in `payOfflineDrops`, from the tower of that moment.
    if (base.getEquiCntForOffline <= mostPendingDrops && rollsDrop(tower0DropRarity)) ++base.getEquiCntForOffline;
}

bool Fight::rollsDrop(float rarity) const {
    // Achievements and equipment each shorten the odds, and the two multiply. With bonuses of 20
    // and 10 the bound is 80 * 90 / 10,000 = 0.72, so a rarity of 100 means one drop in 72 fights.
    const float bound = (100 - player().achieveMent.equiCntADD) * toFloat(100 - playerData.equiGiveAdd) * 0.01f * 0.01f;
    return dice().real(0, bound * rarity) < 1;
}

void Fight::payDrop() {
    ++player().statistics.equiCnt;
    Data::EquiData piece = newDrop();
    fightText.add(" 获得一件装备:{}\n", piece.equiName);
    // A full bag turns the piece into gold. It has already been logged and counted in the
    // statistics by then, so sold pieces count as found.
    if (freeBagPlaces() == 0) return paySaleInGold(piece.equiMoney);
    player().playerEquies.push_back(std::move(piece));
    Equi::single->openEqui();
}

void Fight::payOfflineDrops() {
    Data::PlayerSaveData& save = player();
    // The count is emptied first; whatever cannot be handed out is put back below.
    const Int64 pending = std::exchange(save.playerData.getEquiCntForOffline, 0);
    if (isLowerTower(save.curMT)) {
        const int perPiece = save.curMT == 0 ? 1 : pendingPerTower1Piece;
        const Int64 earned = pending / perPiece;
        const Int64 pieces = std::min(earned, freeBagPlaces());
        for (Int64 i; i < pieces; ++i) save.playerEquies.push_back(newDrop());
        save.statistics.equiCnt += pieces;
        // Unlike `payDrop`, a full bag sells nothing here: the rest waits for a later win. In
        // tower 1, 23 pending drops earn 4 pieces; with room for 3, 23 - 3 * 5 = 8 stay pending.
        // If all 4 fit, the odd 3 lapse.
        if (pieces < earned) save.playerData.getEquiCntForOffline = pending - pieces * perPiece;
    } else if (save.curMT == 3) {
        save.playerData.money += goldPerPending * pending;
    } else if (dice().percent() <= 50) {
        addTemporaryPoints({strength, agility}, temporaryPointsPerPending * pending);
    } else {
        addTemporaryPoints({constitution, intelligence}, temporaryPointsPerPending * pending);
    }
}

void Fight::payTemporaryPoints(Int64 teamSize) {
    const auto pay = [&](std::string_view names, std::initializer_list<Attribute> attributes, int perMonster) {
        addTemporaryPoints(attributes, perMonster * teamSize);
        fightText.append(fmt::format("获得临时属性点{}{}点", names, perMonster * teamSize));
    };
    // One roll picks the band, so the tests must stay in rising order. For a team of 5, a roll of
    // 30 pays 15 points each to constitution and intelligence, 60 pays 5 to all four attributes,
    // and 95 pays 10 to all four.
    const float roll = dice().percent();
    if (roll <= 20) return pay("力量敏捷", {strength, agility}, 3);
    if (roll <= 40) return pay("体质智力", {constitution, intelligence}, 3);
    pay("四维", {strength, agility, constitution, intelligence}, roll <= 90 ? 1 : 2);
}

}  // namespace yunjie
