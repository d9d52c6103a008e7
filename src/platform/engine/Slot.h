#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"
#include "platform/services/DateTime.h"

namespace yunjie {

/// When a component that starts with its panel is made anew, and so starts again. Either kind is also made anew when
/// a day begins while its panel is open, so that a page left open does not show the day before.
enum class Renew {
    never,
    /// For a panel that only displays: it never opens with old numbers.
    atEachOpening,
    /// For a panel with a daily limit: opened on a later day than it started on, it offers the new day.
    onANewDay,
};

/// What a name such as "Shop.jbText" stands for. Only the functions that suit the member are set.
struct Member {
    std::function<ControlState()> read;
    std::function<void(std::string)> write;

    std::function<std::size_t()> rowCount;
    /// Nothing for a field that the rows do not have; an empty control for a row that is not there.
    std::function<std::optional<ControlState>(std::size_t row, std::string_view field)> readRow;

    /// An action. The row is -1 unless the button lies in a list.
    std::function<void(int row)> run;
    /// What the action says of itself, for its button. Unset for an action that is always open and needs no words.
    std::function<Offer(int row)> offer;
    /// A text that states numbers of the rules, made by `words` from their constants. It never changes.
    bool stated = false;
};

/// A component's place in its scene. The place, and so every pointer into the component, stays when the component is
/// made anew.
class Slot {
public:
    virtual ~Slot() = default;

    std::string name;
    std::map<std::string, Member, std::less<>> members;

    /// The panel that shows the component; empty for the home screen.
    std::string panel;
    bool waitsForPanel = false;
    Renew renew = Renew::never;

    /// What keeps the component's labels up to date while a panel is open.
    struct Redraw {
        std::string panel;
        std::function<void(Component&)> step;
    };
    std::vector<Redraw> redraws;

    bool started() const { return startedAt.has_value(); }
    bool kept() { return hasComponent() && component().isKept; }

    /// Whether the object is a member of the component.
    virtual bool owns(const Object& object) const = 0;

    /// Runs the start and turned-on steps, unless they have run.
    void start();

    /// The component's panel has just opened. If making the component anew fails, the slot does nothing until the
    /// next opening tries again.
    void show();

    /// For a component whose panel is open: makes it anew if it renews at all and a day has begun since it started,
    /// unless it is busy, when a later call does.
    void renewOnANewDay();

    /// Runs one step or action, and logs its error instead of passing it on. Only `StartRefused` gets through.
    void guarded(const std::function<void(Component&)>& step);

    void addMember(const std::string& memberName, Member member);

protected:
    virtual bool hasComponent() const = 0;
    virtual Component& component() = 0;
    virtual void remake() = 0;

    /// Tasks go before their component does, since their locals may point into it.
    void cancelTasks() {
        if (hasComponent()) component().tasks.clear();
    }

private:
    void logFailure(const std::function<void()>& step) const;
    void startAnew();

    std::optional<DateTime> startedAt;
};

template <class T>
class SlotOf final : public Slot {
public:
    explicit SlotOf(auto... arguments) : make([this, arguments...] { instance.emplace(arguments...); }) { make(); }
    ~SlotOf() override { cancelTasks(); }

    T& get() { return *instance; }

    bool owns(const Object& object) const override {
        const std::less<const void*> before;
        return !before(&object, &instance) && before(&object, &instance + 1);
    }

private:
    bool hasComponent() const override { return instance.has_value(); }
    Component& component() override { return *instance; }
    void remake() override { make(); }

    std::optional<T> instance;
    std::function<void()> make;
};

}  // namespace yunjie
