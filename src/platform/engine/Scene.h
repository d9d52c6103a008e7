#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Panel.h"
#include "platform/engine/Wiring.h"

namespace yunjie {

/// Components in their start order, the names of their members, and the panels that show them.
class Scene {
public:
    /// `view` is the file under host/qml/ that draws the home screen, without its ending.
    explicit Scene(std::string view);
    ~Scene();

    const std::string& view() const { return homeView; }

    // Building.

    /// Makes a component from the arguments. Components start, and run each frame, in the order of their adding.
    template <class T = Component>
    Wiring<T> add(const std::string& name, auto... arguments) {
        auto slot = std::make_unique<SlotOf<T>>(arguments...);
        const Wiring<T> wiring(*slot);
        addSlot(name, std::move(slot));
        return wiring;
    }

    /// Of panels that open at the same moment, the one that was added last lies on top.
    void addPanel(Panel panel);

    /// Ends the old scene, and takes over those of its components that asked to be kept.
    void succeed(std::unique_ptr<Scene> old);

    // Running.

    /// Throws `std::logic_error` if a renewed component owns the object of its own panel.
    void start();
    void update();

    /// Runs a step on every component that has started.
    void notify(const std::function<void(Component&)>& step);

    /// Runs an action, starting its component first if need be. Throws `std::out_of_range` for an unknown name.
    void call(std::string_view action, int row = -1);

    // Names.

    /// Null for an unknown name.
    const Member* find(std::string_view name) const;
    bool hasAction(std::string_view name) const;
    std::vector<std::string> actionNames() const;

    /// The components that this panel shows; with an empty name, those of the home screen.
    std::vector<const Slot*> componentsOn(std::string_view panel) const;

    // Panels.

    const std::deque<Panel>& panels() const { return allPanels; }

    /// The open panels, the uppermost last.
    const std::vector<Panel*>& openPanels() const { return stack; }

    /// Goes from the home screen to a panel, or to the panel of a component, button by button. False if a gate
    /// refuses on the way, and then `refusal`, if given, says which gate of which panel, and what it needs. Throws
    /// `std::out_of_range` for an unknown name.
    bool navigateTo(std::string_view name, std::string* refusal = nullptr);

private:
    void addSlot(const std::string& name, std::unique_ptr<Slot> slot);
    Slot* findSlot(std::string_view name) const;
    Panel* findPanel(std::string_view name);

    void checkWiring();
    void press(Panel& panel);
    void goBack();
    void goHome();

    /// Catches up with the objects that were shown or hidden since the last time.
    void settle();
    void redrawOpenPanels();
    void renewOpenPanelsOnANewDay();

    std::string homeView;
    std::vector<std::unique_ptr<Slot>> slots;
    std::deque<Panel> allPanels;
    std::deque<Object> ownObjects;
    std::vector<Panel*> stack;
    /// "Panels.back", "Panels.home", and each panel's button.
    Wiring<Component> navigation;
};

}  // namespace yunjie
