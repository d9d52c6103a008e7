/*
 * Keeps the callback from `setUp` and answers each `startUp` through it with the configured code;
 * after `exit` there is no answer until the next `setUp`.
 */
#include "platform/standins/PlayTimeStandIn.h"

#include "platform/engine/Numbers.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {

void PlayTimeStandIn::setUp(const Config& config, OnResult onResult) {
    debugLog("Play time: set up for {}", config.gameId);
    report = std::move(onResult);
}

// The answer comes before this returns, and is the same for every user.
void PlayTimeStandIn::startUp(const std::string&) {
    // A copy, since the callback may close the service.
    if (const OnResult answer = report) answer(Int32(Int64(settings().number("playTime.code"))), "");
}

void PlayTimeStandIn::enterGame() { debugLog("Play time: entered"); }

void PlayTimeStandIn::leaveGame() { debugLog("Play time: left"); }

void PlayTimeStandIn::exit() {
    debugLog("Play time: closed");
    report = nullptr;
}

}  // namespace yunjie
