#pragma once

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/FightLog.h"
#include "platform/engine/Slot.h"
#include "platform/services/DebugLog.h"

/// Registers up to 64 members of a component, controls and actions alike, each under its own name:
/// `EXPOSE(shop, jbText, jb1)` makes "Shop.jbText" and "Shop.jb1". An action `jb1` whose component also has
/// `jb1Offer()`, or `jb1Offer(row)`, is registered with that offer.
// clang-format off
#define EXPOSE(wiring, ...) \
    BOOST_PP_SEQ_FOR_EACH(EXPOSE_ONE, wiring, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) static_assert(true)
#define EXPOSE_ONE(r, wiring, member) \
    wiring.expose(BOOST_PP_STRINGIZE(member), &std::remove_reference_t<decltype(*wiring)>::member, \
                  EXPOSE_OFFER_OF(member));
/// The offer of the action `member` of a component, or `std::nullopt` if it has none.
#define EXPOSE_OFFER_OF(member) \
    [](auto& self, [[maybe_unused]] int buttonRow) { \
        if constexpr (requires { self.BOOST_PP_CAT(member, Offer)(); }) { \
            return self.BOOST_PP_CAT(member, Offer)(); \
        } else if constexpr (requires { self.BOOST_PP_CAT(member, Offer)(buttonRow); }) { \
            return self.BOOST_PP_CAT(member, Offer)(buttonRow); \
        } else { \
            return std::nullopt; \
        } \
    }
// clang-format on

namespace yunjie {

Member memberFor(InputField& field);

/// A log is one text, and also a list whose rows have the one field "line".
Member memberFor(const FightLog& log);

template <Control C>
Member memberFor(const C& control) {
    return {.read = [&control] { return control.state(); }};
}

/// A list of rows. `rows` gives the vector, or the array, each time it is asked.
Member memberForRows(std::invocable auto rows) {
    using RowType = typename std::remove_cvref_t<decltype(rows())>::value_type;
    const auto readRow = [rows](std::size_t index, std::string_view field) {
        static const RowType missing{};
        std::optional<ControlState> state;
        forEachField(index < rows().size() ? rows()[index] : missing, [&]<class F>(auto name, const F& control) {
            if constexpr (Control<F>) {
                if (name == field) state = control.state();
            }
        });
        return state;
    };
    return {.rowCount = [rows] { return rows().size(); }, .readRow = readRow};
}

template <class Rows>
requires Record<typename Rows::value_type> Member memberFor(const Rows& rows) {
    return memberForRows([&rows]() -> const Rows& { return rows; });
}

/// The scene's handle on a component: says when it starts and names its members.
template <class T>
class Wiring {
public:
    explicit Wiring(SlotOf<T>& place) : slot(&place) {}

    T& operator*() const { return slot->get(); }
    T* operator->() const { return &slot->get(); }

    /// The component starts when this panel is first shown, not with the scene.
    Wiring startsWith(std::string panel, Renew renew = Renew::never) const {
        slot->waitsForPanel = true;
        slot->renew = renew;
        return shownOn(std::move(panel));
    }

    /// The component starts with the scene, and this panel shows it.
    Wiring shownOn(std::string panel) const {
        slot->panel = std::move(panel);
        return *this;
    }

    /// Runs `step` after every frame and action while this panel is open, for labels whose numbers the fight changes.
    /// The step only displays.
    void redrawsOn(std::string panel, void (T::*step)()) const {
        slot->redraws.push_back({std::move(panel), [step](Component& self) { (static_cast<T&>(self).*step)(); }});
    }

    /// Names a control, a log or a list.
    void control(const std::string& name, auto& target) const { slot->addMember(name, memberFor(target)); }

    /// Names a list that is looked up each time.
    void rows(const std::string& name, auto lookUp) const { slot->addMember(name, memberForRows(lookUp)); }

    /// Names an action: `run()`, or `run(row)` for a button in a list. If it gives a task, the task is spawned.
    template <class Run>
    void action(const std::string& name, Run run) const {
        slot->addMember(name, actionMember(run));
    }

    /// Names an action with what it says of itself: `offer()`, or `offer(row)`, which the action tests itself by.
    template <class Run, class Says>
    void action(const std::string& name, Run run, Says offer) const {
        Member member = actionMember(run);
        member.offer = [name = slot->name + "." + name, offer](int row) {
            try {
                return withRow(offer, row);
            } catch (const std::exception& error) {
                debugLog("What {} offers could not be worked out: {}", name, error.what());
                return Offer{.lock = "暂时无法使用"};
            }
        };
        slot->addMember(name, std::move(member));
    }

    /// Names a control of the scene's own that is worked out whenever it is looked at, so it is never out of date.
    /// `compute` gives a control, or just a label's text.
    void readout(const std::string& name, auto compute) const {
        using Result = decltype(compute());
        if constexpr (Control<Result>) {
            slot->addMember(name,
                            {.read = [compute, last = Result()]() mutable { return (last = compute()).state(); }});
        } else {
            readout(name, [compute] { return Label{std::string(compute())}; });
        }
    }

    /// Names a text that never changes, and states numbers of the rules. QML reads it with `Game.words`.
    template <class... Values>
    void words(const std::string& name, fmt::format_string<Values...> format, Values&&... values) const {
        const Label label{fmt::format(format, std::forward<Values>(values)...)};
        slot->addMember(name, {.read = [label] { return label.state(); }, .stated = true});
    }

    /// Names a count of the rules that a screen repeats, such as the days of a cycle. QML reads it with `Game.count`.
    void count(const std::string& name, std::integral auto number) const {
        const auto value = static_cast<float>(number);
        slot->addMember(name, {.read = [value] { return ControlState{.value = value}; }});
    }

    /// What `EXPOSE` calls. `findOffer(component, row)` gives the action's offer, or `std::nullopt` if it has none.
    template <class Owner, class Type>
    void expose(const std::string& name, Type Owner::*member, auto findOffer) const {
        T* const self = &slot->get();
        if constexpr (!std::is_function_v<Type>) {
            control(name, self->*member);
        } else {
            const auto run = [self, member]([[maybe_unused]] int row) {
                if constexpr (std::invocable<decltype(member), T&>) {
                    return (self->*member)();
                } else {
                    return (self->*member)(row);
                }
            };
            if constexpr (std::same_as<decltype(findOffer(*self, 0)), Offer>) {
                action(name, run, [self, findOffer](int row) { return findOffer(*self, row); });
            } else {
                action(name, run);
            }
        }
    }

private:
    static decltype(auto) withRow(auto& function, [[maybe_unused]] int row) {
        if constexpr (std::invocable<decltype(function)>) {
            return function();
        } else {
            return function(row);
        }
    }

    Member actionMember(auto run) const {
        return {.run = [self = &slot->get(), run](int row) {
            if constexpr (std::is_void_v<decltype(withRow(run, row))>) {
                withRow(run, row);
            } else {
                self->spawn(withRow(run, row));
            }
        }};
    }

    SlotOf<T>* slot;
};

}  // namespace yunjie
