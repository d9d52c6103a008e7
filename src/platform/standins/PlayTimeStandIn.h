#pragma once

#include "platform/services/PlayTime.h"

namespace yunjie {

/// Asks the player nothing and keeps nothing: it answers with the code of the setting "playTime.code", and writes
/// its notices to the debug log.
class PlayTimeStandIn final : public PlayTime {
public:
    void setUp(const Config& config, OnResult onResult) override;
    void startUp(const std::string& userId) override;
    void enterGame() override;
    void leaveGame() override;
    void exit() override;

private:
    OnResult report;
};

}  // namespace yunjie
