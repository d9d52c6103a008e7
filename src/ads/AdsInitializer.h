#pragma once

#include "platform/engine/Component.h"
#include "platform/services/Advertising.h"

namespace yunjie {

/// Introduces the game to the advertising service, so that the videos are there when the player asks for one.
class AdsInitializer : public Component {
public:
    explicit AdsInitializer(Advertising& advertising) : service(advertising) {}

    void start() override;

private:
    Advertising& service;
};

}  // namespace yunjie
