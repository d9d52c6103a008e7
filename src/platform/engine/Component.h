#pragma once

#include <list>
#include <stdexcept>

#include "platform/engine/Task.h"

namespace yunjie {

/// A feature of the game, as the engine sees it. Its constructor is its creation step. An exception ends the step
/// or action that threw it and goes to the debug log; the game goes on.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Runs once, before any other step or action: with the scene, or when the component's panel is first shown.
    virtual void start() {}

    /// Runs after the start step, at each later showing of the panel, and when `setEnabled` turns the component on.
    virtual void turnedOn() {}

    /// Runs every frame while the component is enabled, whether or not its panel is open.
    virtual void update() {}

    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}

    /// A component that is in the middle of something is not made anew under the player's hands.
    virtual bool busy() const;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool on);

    /// Begins a task that nobody waits for. Its error goes to the debug log; it ends with the component.
    void spawn(Task<> task);

protected:
    /// Lets the component and its names outlive its scene.
    void keepAcrossScenes() { isKept = true; }

private:
    friend class Slot;

    std::list<Task<>> tasks;
    bool isEnabled = true;
    bool isKept = false;
};

/// Gives a component the static `single`, through which others reach it while it exists.
template <class T>
class Single {
public:
    static inline T* single = nullptr;

protected:
    explicit Single(T* self) { single = self; }
    ~Single() { single = nullptr; }
};

/// Thrown by a start step when the game must not go on. The message is for the player.
struct StartRefused : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace yunjie
