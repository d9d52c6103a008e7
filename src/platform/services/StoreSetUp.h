#pragma once

#include "platform/services/Cloud.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {

/// Points every later store call at this address, with the game's identity from the settings.
inline void setUpStore(const std::string& address) {
    cloud().setUp({.clientId = settings().text("store.clientId"),
                   .clientToken = settings().text("store.clientToken"),
                   .address = address,
                   .region = settings().text("store.region")});
}

}  // namespace yunjie
