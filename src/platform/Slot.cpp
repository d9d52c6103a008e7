/*
 * Starts a component at its first showing, and at later ones either turns it on or makes it anew,
 * logging what its steps throw.
 */
#include "platform/Slot.h"

#include "platform/Services.h"

namespace yunjie {

void Slot::start() {
    if (started()) return;
    // Set before the steps, so a step that leads back here does not start the component twice.
    startedAt = now();
    guarded(&Component::start);
    guarded(&Component::turnedOn);
}

void Slot::show() {
    if (!started()) return start();
    const bool stale = renew == Renew::atEachOpening || (renew == Renew::onANewDay && !IsOneDay(*startedAt, now()));
    if (!stale || component().busy()) return guarded(&Component::turnedOn);
    cancelTasks();
    remake();
    // Without this reset, start would return at once.
    startedAt.reset();
    start();
}

void Slot::guarded(const std::function<void(Component&)>& step) {
    try {
        step(component());
    } catch (const StartRefused&) {
        // Must pass through, because Engine::activate turns it into a refusal.
        throw;
    } catch (const std::exception& error) {
        debugLog("A step of {} failed: {}", name, error.what());
    }
}

void Slot::addMember(const std::string& memberName, Member member) {
    if (!members.emplace(memberName, std::move(member)).second) {
        throw std::logic_error(fmt::format("{}.{} is named twice", name, memberName));
    }
}

}  // namespace yunjie
