/*
 * Rolls the main fight's team from the spawn table at the player's recorded place and takes it
 * down again, either dropping it or keeping it for display through onStage.
 */
#include "combat/Monsters.h"

#include "combat/Fight.h"
#include "combat/SpawnTable.h"
#include "core/PlayerManager.h"

namespace yunjie {
namespace {

Data::Monster rollMember(int difficulty, int area) {
    const MonsterKind* kind = kindAt(player().curMT, area, dice().real(0, highestSpawnRoll));
    if (!kind) return {};
    return {.monsterData = (*kind)(difficultyMultiplier(difficulty)),
            .monsterImage = kind->picture(),
            .monsterNameText = {std::string(kind->name)}};
}

}  // namespace

std::vector<Data::Monster>& Monsters::searchMonsters(int map) {
    // Appends, so a team already present stays in front of the new members.
    for (int i = 0; i < map; ++i) monsters.push_back(rollMember(player().stageRecord, player().progressRecord));
    return monsters;
}

Data::MonsterData Monsters::initMonsterData(int x, int y) const { return rollMember(x, y).monsterData; }

void Monsters::clearMonsters() {
    monsters.clear();
    lastTeam.clear();
    Fight::single->fighting = false;
}

void Monsters::endFight() {
    // The team is moved out first because clearMonsters empties both lists; only afterwards can it
    // go into lastTeam.
    auto decided = std::move(monsters);
    clearMonsters();
    lastTeam = std::move(decided);
}

}  // namespace yunjie
