#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The log-out button: signs the player out, saves and closes the game.
class LogOut : public Component {
public:
    /// If the store does not sign the player out, the game goes on and says so; unless the player has been told that
    /// the save failed and tapped again, when it closes all the same.
    Task<> logOut();

    Object failed;

private:
    OneAtATime leaving;
};

}  // namespace yunjie
