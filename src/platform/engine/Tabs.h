#pragma once

#include <initializer_list>

#include "platform/engine/Controls.h"

namespace yunjie {

struct Tab {
    Object& contents;
    Button& button;
};

/// Shows one tab's contents and hides the others. The chosen tab's button is the one that cannot be pressed.
inline void chooseTab(std::size_t chosen, std::initializer_list<Tab> tabs) {
    for (std::size_t index = 0; const Tab& tab : tabs) {
        tab.contents.shown = index++ == chosen;
        tab.button.interactable = !tab.contents.shown;
    }
}

}  // namespace yunjie
