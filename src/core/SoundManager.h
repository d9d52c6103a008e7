#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/services/Services.h"

namespace yunjie {

/// The sound of the player's swing.
class SoundManager : public Component, public Single<SoundManager> {
public:
    static constexpr std::string_view playerAttackSound = "attack";

    SoundManager() : Single(this) {}

    void playerAttack() const {
        if (go.shown) sound().play(playerAttackSound);
    }

    /// The sound's switch.
    Object go{true};
};

}  // namespace yunjie
