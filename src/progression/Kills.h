// What the kills of a won fight count towards.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/PlayerManager.h"

namespace yunjie {

/// How many times each kill counts. The first won fight after a start stands for all the fights paid offline.
inline Int64 killMultiplier() { return std::max<Int32>(player().playerData.fightCntForOffline, 1); }

/// By monster class.
inline constexpr std::array classKillCounters{
    &Data::StatisticsData::class1MonsterKillCnt, &Data::StatisticsData::class2MonsterKillCnt,
    &Data::StatisticsData::class3MonsterKillCnt, &Data::StatisticsData::class4MonsterKillCnt,
    &Data::StatisticsData::class5MonsterKillCnt, &Data::StatisticsData::class6MonsterKillCnt,
    &Data::StatisticsData::class7MonsterKillCnt, &Data::StatisticsData::class8MonsterKillCnt,
    &Data::StatisticsData::class9MonsterKillCnt};

/// One monster of each class, as it stands for its class on the panels.
inline constexpr std::array<std::string_view, classKillCounters.size()> classPictures{
    "redSlime",       "redBat",      "slimeKing",  "mageGuardQH3", "SpiritSamuraiCaptain",
    "slimeBeelzebub", "magicDragon", "qishisheng", "dixingmoshen"};

/// Monsters that share one achievement counter. A monster may belong to two families, and then counts in both.
template <class Bonus>
struct Family {
    /// What the names of its rows begin with.
    std::string_view id;
    std::string_view title;
    /// Under assets/monsters/.
    std::string_view picture;
    Int64 Data::AchieveMentData::*kills;
    Bonus Data::AchieveMentData::*bonus;
    std::vector<std::string_view> members;
};

/// The families of towers 0 and 2, which pay in damage.
extern const std::array<Family<Int32>, 10> commonFamilies;

/// The families of tower 1, which pay in HP.
extern const std::array<Family<float>, 9> sinFamilies;

}  // namespace yunjie
