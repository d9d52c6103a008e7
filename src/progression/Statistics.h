#pragma once

#include <array>
#include <vector>

#include "core/MonsterData.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// The player's lifetime counters: kills, damage, deaths, drops and videos.
class Statistics : public Component, public Single<Statistics> {
public:
    Statistics() : Single(this) {}

    void start() override { refreshStatisticsPanel(); }

    /// Counts a beaten team by class and in the total.
    void calStaticCnt(const std::vector<Data::Monster>& monsters) const;

    void refreshStatisticsPanel();

    Label adsCntText, toMonsterDmgText, equiCntText, dieCntText, specialMonsterCntText, monsterAllKillCntText;
    /// By monster class.
    std::array<Label, monsterClassNames.size()> classKillTexts;
};

}  // namespace yunjie
