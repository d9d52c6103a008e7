/*
 * Computes the experience for won fights, for offline fights and for the next level. Both kinds of
 * gain pass through the same bonuses and stop at level limits, and tower 0 adds its conquest
 * factor last.
 */
#include "combat/Formulas.h"
#include "core/PlayerManager.h"

namespace yunjie::Const {
namespace {

/// From each level on, the next level needs the level's square times this.
constexpr struct {
    int fromLevel;
    int factor;
} levelTable[] = {
    {1, 8},
    {100, 38},
    {200, 128},
    {300, 538},
    {1000, 688},
    {2000, 1588},
    {2500, 4088},
    {3000, 8088},
    {3500, 25'088},
    {4000, 45'088},
    {4500, 56'088},
    {5000, 1088},
    {5500, 4088},
    {6000, 8088},
    {6500, 12'088},
    {7000, 17'088},
    {10'000, 57'088},
    {15'000, 107'088},
    {30'000, 507'088},
    {50'000, 1'507'088},
    {80'000, 8'507'088},
};

float boosted(Int64 experience) {
    const Data::PlayerSaveData& save = player();
    const float rate = (save.playerData.ExpRate + 100 + toFloat(save.playerData.contributeExpAdd)) * 0.01f;
    float mult = save.playerData.flnalExp + 1 + save.helpExpMult + save.helpShopExpMult;
    // Packages 1 and 3 together still add 40 once, while package 2 adds its 450 on top: from a
    // base of 1, all three give 491.
    if (save.dingZhi1 || save.dingZhi3) mult += 40;
    if (save.dingZhi2) mult += 450;
    return rate * toFloat(experience) * mult;
}

/// Tower 0 pays far more once it has been conquered.
int conquestFactor() { return !player().isPassMT0 ? 1 : player().playerData.reincarnationCnt > 100 ? 50 : 10; }

}  // namespace

Int64 towerExpFactor(std::size_t teamSize) {
    switch (player().curMT) {
        case 2: return 5;
        case 3: return 7;
        // The team's size counts twice, here and in the sum over monsters: three equal monsters
        // pay nine times one's Exp.
        default: return teamSize;
    }
}

Int64 getWinExp(const std::vector<Data::Monster>& monsters) {
    const bool inTower0 = player().curMT == 0;
    if (player().playerData.level >= (inTower0 ? tower0LevelLimit : levelLimit)) return 0;
    Int64 sum;
    for (const Data::Monster& monster : monsters) {
        sum += toInt64(boosted(towerExpFactor(monsters.size()) * monster.monsterData.Exp));
    }
    return inTower0 ? sum * conquestFactor() : sum;
}

Int64 offlineExp() {
    const Data::PlayerData& base = player().playerData;
    if (base.level >= levelLimit) return 0;
    // Past tower 0's level limit the other record, max2Exp, is paid, without the conquest factor.
    if (base.level >= tower0LevelLimit) return toInt64(boosted(base.max2Exp));
    return toInt64(boosted(base.maxExp) * toFloat(conquestFactor()));
}

Int64 getUpExp() {
    const Int64 level = player().playerData.level;
    if (level >= levelLimit) return 999'999'999'999'999'999;
    int factor = levelTable[0].factor;
    for (const auto& row : levelTable) {
        // The last row reached wins, so the rows must stay in ascending order. Level 150 takes 38
        // and needs 150 * 150 * 38 = 855,000.
        if (level >= row.fromLevel) factor = row.factor;
    }
    return level * level * factor;
}

}  // namespace yunjie::Const
