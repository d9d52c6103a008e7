#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/services/Login.h"

namespace yunjie {

/// Asks who is playing: this device's guest, or an account with its password.
class LoginSheet : public Component, public Login {
public:
    Future<User> login() override;

    Task<> enterAsGuest();
    Task<> signIn();
    void cancel();

    /// Whether the player has been asked, and no attempt is under way.
    bool ready() const { return request && !connecting.shown; }
    bool filledIn() const;

    /// Whether the accounts are those of the store in the data folder.
    static bool storeIsPrivate();

    Object sheet;
    InputField account, password;
    /// Why the last attempt failed.
    Label failure{.shown = false};
    Object connecting;

private:
    Task<> attempt(Future<User> answer);

    /// Takes the sheet down, and gives the request that it stood for.
    Promise<User> close();

    std::optional<Promise<User>> request;
};

}  // namespace yunjie
