#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"
#include "platform/services/Login.h"

namespace yunjie {

/// Asks who is playing: this device's guest, or an account with its password.
class LoginSheet : public Component, public Login {
public:
    Future<User> login() override;

    /// Each waits for the attempt that is under way, and the account's for a name and a password.
    Task<> enterAsGuest();
    Task<> signIn();
    Offer enterAsGuestOffer() const { return Offer{.terms = "不用注册，立即开始"}.unless(ready(), "正在登录"); }
    Offer signInOffer() const;
    void cancel();

    /// Whether the player has been asked, and no attempt is under way.
    bool ready() const { return request && !connecting.shown; }

    /// Whether the accounts are those of the store in the data folder.
    static bool storeIsPrivate();
    /// The store registers no account with a shorter password.
    static constexpr int shortestPassword = 8;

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
