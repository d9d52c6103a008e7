// The way through the start scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace yunjie::playtest {

/// The password of every account that the driver signs in to.
constexpr std::string_view driverPassword = "playtest-password";

/// Takes a launched game to the end of the game scene's start steps, signing in if it is asked to. No time passes in
/// the frames that this takes. Throws, saying why, if the game quits, refuses or stays on the start screen.
void enterGame(Engine& engine, const std::string& account, const std::function<void()>& waitForStore);

}  // namespace yunjie::playtest
