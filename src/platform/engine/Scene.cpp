/*
 * Keeps components in slots in the order of adding, and panels in a stack of those that are open.
 * To open or close a panel, code only sets the shown flag of its object; settle() then compares
 * the flags with the stack, shows the components and runs the hooks. Actions come in through
 * call(), which starts the component if need be, runs the action, settles and redraws. Whatever
 * else may change a flag has to be followed by settle() before the stack can be relied on.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

namespace yunjie {

// The slots exist by now because navigation is declared last in the class. Its slot "Panels" also
// guards the hooks that settle() runs.
Scene::Scene(std::string view) : homeView(std::move(view)), navigation(add("Panels")) {
    navigation.action("back", [this] { goBack(); });
    navigation.action("home", [this] { goHome(); });
}

Scene::~Scene() {
    // Last first, since a component may hold on to one that was made before it.
    while (!slots.empty()) slots.pop_back();
}

void Scene::addSlot(const std::string& name, std::unique_ptr<Slot> slot) {
    if (findSlot(name)) throw std::logic_error(name + " is in the scene twice");
    slot->name = name;
    slots.push_back(std::move(slot));
}

void Scene::addPanel(Panel panel) {
    // A deque leaves its elements in place as it grows, so the reference in the button's action,
    // the object's address and the pointers in the stack stay valid.
    Panel& added = allPanels.emplace_back(std::move(panel));
    if (!added.object) added.object = &ownObjects.emplace_back();
    const auto open = [this, &added] { press(added); };
    added.offer ? navigation.action(added.name, open, added.offer) : navigation.action(added.name, open);
}

void Scene::succeed(std::unique_ptr<Scene> old) {
    for (auto& slot : old->slots) {
        // The kept slots follow those already added here. The rest end with the old scene when
        // this call returns.
        if (slot->kept()) slots.push_back(std::move(slot));
    }
}

void Scene::checkWiring() {
    for (const auto& slot : slots) {
        const Panel* panel = slot->renew == Renew::never ? nullptr : findPanel(slot->panel);
        // Making the component anew would hide the panel that has just been opened.
        if (panel && slot->owns(*panel->object)) {
            throw std::logic_error(slot->name + " is renewed by a panel whose object it owns");
        }
    }
}

void Scene::start() {
    checkWiring();
    for (const auto& slot : slots) {
        // A component that waits for its panel starts when the panel opens, or at the first call
        // of one of its actions.
        if (!slot->waitsForPanel) slot->start();
    }
    settle();
}

void Scene::update() {
    // Renewal comes first, so that the new components already take part in this frame; the redraw
    // comes last and sees what the updates changed.
    renewOpenPanelsOnANewDay();
    notify([](Component& component) {
        if (component.enabled()) component.update();
    });
    redrawOpenPanels();
}

void Scene::notify(const std::function<void(Component&)>& step) {
    for (const auto& slot : slots) {
        if (slot->started()) slot->guarded(step);
    }
    settle();
}

void Scene::call(std::string_view action, int row) {
    if (!hasAction(action)) throw std::out_of_range(fmt::format("there is no action \"{}\"", action));
    // hasAction() has made sure of both the dot and the slot.
    Slot& slot = *findSlot(action.substr(0, action.find('.')));
    slot.start();
    slot.guarded([&](Component&) { find(action)->run(row); });
    settle();
    redrawOpenPanels();
}

Slot* Scene::findSlot(std::string_view name) const {
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot->name == name; });
    return found == slots.end() ? nullptr : found->get();
}

Panel* Scene::findPanel(std::string_view name) {
    const auto found = std::ranges::find(allPanels, name, &Panel::name);
    return found == allPanels.end() ? nullptr : &*found;
}

const Member* Scene::find(std::string_view name) const {
    const auto dot = name.find('.');
    const Slot* slot = dot == name.npos ? nullptr : findSlot(name.substr(0, dot));
    if (!slot) return nullptr;
    const auto found = slot->members.find(name.substr(dot + 1));
    return found == slot->members.end() ? nullptr : &found->second;
}

bool Scene::hasAction(std::string_view name) const {
    const Member* member = find(name);
    return member && member->run;
}

std::vector<std::string> Scene::actionNames() const {
    std::vector<std::string> names;
    for (const auto& slot : slots) {
        for (const auto& [name, member] : slot->members) {
            if (member.run) names.push_back(slot->name + "." + name);
        }
    }
    return names;
}

std::vector<const Slot*> Scene::componentsOn(std::string_view panel) const {
    std::vector<const Slot*> shown;
    for (const auto& slot : slots) {
        if (slot->panel == panel) shown.push_back(slot.get());
    }
    return shown;
}

bool Scene::navigateTo(std::string_view name, std::string* refusal) {
    // Where a panel and a component share a name, the panel wins. A component of the home screen
    // gives an empty name.
    if (const Slot* slot = findSlot(name); slot && !findPanel(name)) name = slot->panel;
    if (name.empty()) {
        goHome();
        return true;
    }
    Panel* panel = findPanel(name);
    if (!panel) throw std::out_of_range(fmt::format("there is no panel or component \"{}\"", name));
    // The way is built from the far end: for a dialog on page P this goes home, presses P and then
    // presses the dialog. A refusal at P ends it there, with P's text.
    if (!navigateTo(panel->parent, refusal)) return false;
    press(*panel);
    // A gate reports nothing back, so the flag alone tells whether it let the panel open.
    if (panel->object->shown) return true;
    if (refusal) {
        const Member* gate = find(panel->gate);
        const std::optional<std::string> lock = gate && gate->offer ? gate->offer(-1).lock : std::nullopt;
        *refusal = panel->gate.empty() ? fmt::format("{} did not open", panel->name)
                                       : fmt::format("the gate {} of {} refused", panel->gate, panel->name);
        if (lock) *refusal += ": " + *lock;
    }
    return false;
}

void Scene::press(Panel& panel) {
    if (panel.kind == Panel::Kind::tab) goHome();
    // The gate's action shows the object itself if it agrees, and call() settles.
    if (!panel.gate.empty()) return call(panel.gate);
    panel.object->shown = true;
    settle();
}

void Scene::goBack() {
    // Only the uppermost panel is looked at, so a question on top also holds back those under it.
    if (!stack.empty() && stack.back()->kind != Panel::Kind::question) stack.back()->object->shown = false;
}

void Scene::goHome() {
    for (Panel* panel : stack) {
        if (panel->kind != Panel::Kind::question) panel->object->shown = false;
    }
    // Settling waits until the loop is over, since it takes panels out of the very stack that the
    // loop walks through.
    settle();
}

void Scene::redrawOpenPanels() {
    for (const Panel* panel : stack) {
        // Every slot is asked, since a component may redraw for a panel other than its own.
        for (const auto& slot : slots) {
            for (const Slot::Redraw& redraw : slot->redraws) {
                if (redraw.panel == panel->name) slot->guarded(redraw.step);
            }
        }
    }
}

void Scene::renewOpenPanelsOnANewDay() {
    // In the order of adding, as at an opening, since a start step may rely on an earlier one.
    for (const auto& slot : slots) {
        const auto open = [&](const Panel* panel) { return panel->name == slot->panel; };
        if (std::ranges::any_of(stack, open)) slot->renewOnANewDay();
    }
}

void Scene::settle() {
    // Only the flags as they stand now count: a panel hidden and shown again between two calls
    // stays open and runs no hook.
    const auto newlyShown = [this](const Panel& panel) {
        return panel.object->shown && std::ranges::find(stack, &panel) == stack.end();
    };
    const auto runHook = [this](const std::function<void()>& hook) {
        if (hook) findSlot("Panels")->guarded([&](Component&) { hook(); });
    };
    // One at a time, since a start step may itself show or hide a panel.
    for (;;) {
        const auto hidden = std::ranges::find_if(stack, [](const Panel* panel) { return !panel->object->shown; });
        if (hidden != stack.end()) {
            const Panel& gone = **hidden;
            // It leaves the stack before its hook runs, because a hook that settles in turn would
            // otherwise close it a second time. The reference stays good, as it points into
            // allPanels.
            stack.erase(hidden);
            runHook(gone.closed);
            continue;
        }
        const auto panel = std::ranges::find_if(allPanels, newlyShown);
        if (panel == allPanels.end()) return;
        // It joins the stack before its components are shown, so that a nested settle() does not
        // open it again.
        stack.push_back(&*panel);
        for (const auto& slot : slots) {
            if (slot->panel == panel->name) slot->show();
        }
        runHook(panel->opened);
    }
}

}  // namespace yunjie
