/*
 * Adds beaten monsters to the player's lifetime counters and writes those counters into labels.
 * Counting does not redraw the labels; that takes a call of `refreshStatisticsPanel`, which
 * `start` makes once.
 */
#include "progression/Statistics.h"

#include "core/Const.h"
#include "progression/Kills.h"

namespace yunjie {

void Statistics::calStaticCnt(const std::vector<Data::Monster>& monsters) const {
    Data::StatisticsData& counters = player().statistics;
    const Int64 times = killMultiplier();
    for (const Data::Monster& monster : monsters) {
        const Int64 rank = monster.monsterData.level;
        // A level outside the classes is left out of the class counters but still counts in the
        // total. With a multiplier of 2, three monsters of which one has level -1 add 4 by class
        // and 6 in total.
        if (rank >= 0 && rank < std::ssize(classKillCounters)) counters.*classKillCounters[rank] += times;
    }
    counters.monsterAllKillCnt =
        Const::stringAddCal(counters.monsterAllKillCnt.str(), toText(times * monsters.size()), false);
}

void Statistics::refreshStatisticsPanel() {
    const Data::StatisticsData& counters = player().statistics;
    adsCntText.text = fmt::format("观看广告次数: {}", counters.adsCnt);
    toMonsterDmgText.text = "对怪物造成伤害: " + Const::convertData(counters.toMonsterDmg.str());
    equiCntText.text = fmt::format("获得装备数: {}", counters.equiCnt);
    dieCntText.text = fmt::format("死亡次数: {}", counters.dieCnt);
    specialMonsterCntText.text = fmt::format("发现特殊怪次数: {}", counters.specialMonsterCnt);
    monsterAllKillCntText.text = "怪物击杀总数: " + Const::convertData(counters.monsterAllKillCnt.str());
    for (std::size_t rank = 0; rank < classKillTexts.size(); ++rank) {
        classKillTexts[rank].text =
            fmt::format("{}怪物: {}", monsterClassNames[rank], counters.*classKillCounters[rank]);
    }
}

}  // namespace yunjie
