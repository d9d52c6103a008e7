#pragma once

#include <functional>
#include <string>

#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// Something that opens over a scene's home screen. It is open exactly while its object is shown, whoever shows it.
struct Panel {
    enum class Kind {
        /// Fills the screen above the tab bar.
        page,
        /// A page of the tab bar: opening it closes the others.
        tab,
        /// Floats over the page, and goes away with it.
        dialog,
        /// A dialog that stays until it is answered: going back does not close it.
        question,
    };

    /// The action "Panels.<name>" is the panel's button.
    std::string name;

    /// The file under host/qml/ that draws it, without its ending.
    std::string view;
    Kind kind = Kind::page;

    /// The name of the panel on which its button lies; empty for the home screen.
    std::string parent;

    /// The object of a component that stands for the panel. Left null, the scene provides one.
    Object* object = nullptr;

    /// The name of the action that its button runs, if that is a gate and may refuse. Left empty, the button simply
    /// shows the object.
    std::string gate;

    /// What its button says while the panel's features cannot be used yet. The button still opens it.
    std::function<Offer()> offer;

    /// Runs at each opening, after the start steps of the panel's components.
    std::function<void()> opened;

    /// Runs when it has closed, whoever closed it.
    std::function<void()> closed;

    bool isPage() const { return kind == Kind::page || kind == Kind::tab; }
};

}  // namespace yunjie
