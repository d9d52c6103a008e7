#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// A button that saves and closes the game: its promise, and a second tap. Once a save has failed, the terms say that
/// the next tap gives the unsaved progress up, and it needs no other.
Offer closingOffer(std::string promise, std::string question);

/// The log-out button: signs the player out, saves and closes the game.
class LogOut : public Component {
public:
    /// If the store does not sign the player out, the game goes on and says so; unless the player has been told that
    /// the save failed and tapped again, when it closes all the same.
    Task<> logOut();
    Offer logOutOffer() const;

    Object failed;

private:
    OneAtATime leaving;
};

}  // namespace yunjie
