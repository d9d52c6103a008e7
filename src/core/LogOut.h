#pragma once

#include "platform/Component.h"

namespace yunjie {

/// The log-out button: signs the player out, saves and closes the game.
class LogOut : public Component {
public:
    /// If the store does not sign the player out, the game simply goes on.
    Task<> logOut();

private:
    OneAtATime leaving;
};

}  // namespace yunjie
