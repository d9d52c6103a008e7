/*
 * Takes one component through its life: started once, turned on at each opening, and made anew
 * when it is stale. The start time doubles as the mark that it has started. Steps run through
 * guarded(), which logs an ordinary exception so that other components go on, while StartRefused
 * passes to the caller.
 */
#include "platform/engine/Slot.h"

#include "platform/services/Services.h"

namespace yunjie {

void Slot::start() {
    if (started() || !hasComponent()) return;
    // Set before the steps, so that a start that fails is not tried again at the next call.
    startedAt = now();
    guarded(&Component::start);
    guarded(&Component::turnedOn);
}

void Slot::show() {
    if (hasComponent()) {
        if (!started()) return start();
        const bool stale = renew == Renew::atEachOpening || (renew == Renew::onANewDay && !IsOneDay(*startedAt, now()));
        // A busy component is kept although stale, and merely turned on.
        if (!stale || component().busy()) return guarded(&Component::turnedOn);
    }
    startAnew();
}

void Slot::renewOnANewDay() {
    // A component that has started is there.
    if (renew == Renew::never || !started() || IsOneDay(*startedAt, now()) || component().busy()) return;
    startAnew();
}

void Slot::startAnew() {
    cancelTasks();
    // While the mark is set, start() would return at once and leave the new component unstarted.
    startedAt.reset();
    logFailure([this] { remake(); });
    start();
}

void Slot::guarded(const std::function<void(Component&)>& step) {
    if (hasComponent()) logFailure([&] { step(component()); });
}

void Slot::logFailure(const std::function<void()>& step) const {
    try {
        step();
    } catch (const StartRefused&) {
        throw;
    } catch (const std::exception& error) {
        debugLog("A step of {} failed: {}", name, error.what());
    }
}

void Slot::addMember(const std::string& memberName, Member member) {
    // The member's functions point into the component, and give nothing while there is none.
    const auto protect = [this]<class Result, class... Arguments>(std::function<Result(Arguments...)>& function,
                                                                  auto nothing) {
        if (!function) return;
        function = [this, nothing, inner = std::move(function)](Arguments... arguments) {
            return hasComponent() ? inner(arguments...) : static_cast<Result>(nothing);
        };
    };
    // The run function is not wrapped here, since Scene::call() runs it through guarded(), which
    // tests for the component.
    protect(member.read, ControlState());
    protect(member.write, 0);
    protect(member.rowCount, 0);
    protect(member.readRow, ControlState());
    protect(member.offer, Offer{.lock = "暂时无法使用"});
    if (!members.emplace(memberName, std::move(member)).second) {
        throw std::logic_error(fmt::format("{}.{} is named twice", name, memberName));
    }
}

}  // namespace yunjie
