#pragma once

#include <vector>

#include "core/MonsterData.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// The team that the main fight is up against.
class Monsters : public Component, public Single<Monsters> {
public:
    Monsters() : Single(this) {}

    /// Spawns `map` members for the current tower, difficulty and area.
    std::vector<Data::Monster>& searchMonsters(int map);

    /// Rolls one monster for difficulty `x` and area `y`; a blank one where there is no such area.
    Data::MonsterData initMonsterData(int x, int y) const;

    /// Ends the running fight without a result.
    void clearMonsters();

    /// Clears a team whose fight is decided, and leaves a picture of it for the pause. Without one, the last blow
    /// would never be seen.
    void endFight();

    /// What the arena shows: the team, or during a pause the one before.
    const std::vector<Data::Monster>& onStage() const { return monsters.empty() ? lastTeam : monsters; }

    std::vector<Data::Monster> monsters;

private:
    std::vector<Data::Monster> lastTeam;
};

}  // namespace yunjie
