#pragma once

#include "core/PlayerData.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// Builds the combat record: what the character amounts to in a fight, with points, pieces, tiers, achievements and
/// shelter all counted in. It only reads the save record.
class PlayerAllAttribute : public Component, public Single<PlayerAllAttribute> {
public:
    /// What one point of strength, intelligence, agility and constitution gives.
    static constexpr float attackPerPoint = 10, manaPerPoint = 5, defencePerPoint = 5, hpPerPoint = 50;

    PlayerAllAttribute() : Single(this) {}

    /// For towers 0 and 1, and for the side fights.
    Data::PlayerData initPlayerData() const;

    /// For towers 2 and 3: temporary points count, and of the pieces only the special ones.
    Data::PlayerData initPlayerData02() const;
};

}  // namespace yunjie
