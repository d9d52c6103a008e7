/*
 * Runs a component's spawned tasks, which count as busy until done.
 */
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

Task<> logFailure(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        debugLog("A task failed: {}", error.what());
    }
}

}  // namespace

bool Component::busy() const { return !std::ranges::all_of(tasks, &Task<>::done); }

void Component::setEnabled(bool on) {
    // Enabling an already enabled component does not run the step again.
    if (!std::exchange(isEnabled, on) && on) turnedOn();
}

void Component::spawn(Task<> task) {
    // Finished tasks are dropped only here, at the next spawn.
    tasks.remove_if([](const Task<>& earlier) { return earlier.done(); });
    tasks.emplace_back(logFailure(std::move(task))).begin();
}

}  // namespace yunjie
