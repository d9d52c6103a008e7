#pragma once

#include <functional>
#include <string_view>

#include "core/SaveData.h"
#include "platform/engine/Component.h"

namespace yunjie {

/// The stored int that is 1 once the play-time service has let the player in.
constexpr std::string_view admittedKey = "通过防沉迷";

/// Holds the one save record, and brings it up to date at each start.
class PlayerManager : public Component, public Single<PlayerManager> {
public:
    explicit PlayerManager(std::function<void()> payOfflineEarnings)
        : Single(this), calOfflineTimeGet(std::move(payOfflineEarnings)) {}

    void start() override;

    /// Ad cards last for the day on which they were earned.
    void clearAdsCard();
    void refreshVipTime();
    void calCardAdd();

    Data::PlayerSaveData player;

private:
    std::function<void()> calOfflineTimeGet;
};

inline Data::PlayerSaveData& player() { return PlayerManager::single->player; }

}  // namespace yunjie
