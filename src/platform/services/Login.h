#pragma once

#include "platform/services/Cloud.h"

namespace yunjie {

/// The part of the store's login service that faces the player.
class Login {
public:
    virtual ~Login() = default;

    /// Waits for one attempt by the player. Fails with a `StoreError`: `loginCancelled` if the player gave up.
    virtual Future<User> login() = 0;
};

}  // namespace yunjie
